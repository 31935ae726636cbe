# SPDX-FileCopyrightText: 2026 Reelmark contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# Who makes Reelmark and where it lives: the one place of these facts. The
# manual pages, --version and the guide's pages on reporting a problem are made
# from them; the metainfo, the guide's pages and Debian's files (control,
# copyright, upstream/metadata), which are not generated, are held to them by
# the test upstream_named_once. When the project moves, change them here, then
# the files that test names.
set(REELMARK_HOMEPAGE https://github.com/reelmark/Reelmark)
set(REELMARK_BUG_TRACKER ${REELMARK_HOMEPAGE}/issues)
# The repository as git clones it, and as a browser shows it.
set(REELMARK_REPOSITORY ${REELMARK_HOMEPAGE}.git)
set(REELMARK_REPOSITORY_BROWSER ${REELMARK_HOMEPAGE})
set(REELMARK_CONTACT "Reelmark team <maintainers@reelmark.invalid>")
set(REELMARK_COPYRIGHT "2026 Reelmark contributors")
# A release is tagged v<version>: the metainfo's screenshots are the files of
# docs/ at that tag.
set(REELMARK_RELEASE_TAG v${PROJECT_VERSION})
set(REELMARK_SCREENSHOTS_URL ${REELMARK_HOMEPAGE}/raw/${REELMARK_RELEASE_TAG}/docs)
