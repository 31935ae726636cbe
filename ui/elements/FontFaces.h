// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/elements/ElementRecord.h"

#include <QFont>
#include <QString>

namespace reelmark {

// The family that stands in for a designed face. All are from the Debian
// packages the set-up installs (fonts-liberation2, fonts-dejavu-core).
QString fontFamily(FontFace face);

// The family that draws Chinese, which the designed faces have no glyphs for
// (fonts-wqy-microhei).
QString chineseFamily();

// Whether `text` has a character of a script that is never slanted: Chinese,
// Japanese and Korean have no italics, and their faces have no italic style
// to draw; Qt would shear the upright glyphs instead.
bool writtenWithoutItalics(const QString &text);

// A bold font for `text` at the element's pixel size, style and underline, in
// the face's family, with the Chinese family behind it for the glyphs the
// face lacks and DejaVu Sans behind both for the signs neither has (the pay
// table's ✱). Italic where the element is, unless `text` is written in a
// script without italics: such a text stands upright, Latin letters in it too.
QFont makeFont(const FontChoice &element, const QString &text);

} // namespace reelmark
