<?xml version="1.0" encoding="UTF-8"?>
<!--
SPDX-FileCopyrightText: 2026 Reelmark contributors
SPDX-License-Identifier: GPL-3.0-or-later
-->
<!-- The guide's web pages as yelp-build makes them, but for the highlighter of
     program code, which they have none of: 130 KB of script in every language. -->
<xsl:stylesheet xmlns:xsl="http://www.w3.org/1999/XSL/Transform" version="1.0">
  <xsl:param name="html.syntax.highlight" select="false()"/>
</xsl:stylesheet>
