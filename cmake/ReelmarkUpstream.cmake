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
# As software centres show the maker, with the reverse-DNS id of its home.
set(REELMARK_DEVELOPER_NAME "The Reelmark team")
set(REELMARK_DEVELOPER_ID io.github.reelmark)
set(REELMARK_COPYRIGHT "2026 Reelmark contributors")
# A release is tagged v<version>: the metainfo's screenshots are the files of
# docs/ at that tag.
set(REELMARK_RELEASE_TAG v${PROJECT_VERSION})
set(REELMARK_SCREENSHOTS_URL ${REELMARK_HOMEPAGE}/raw/${REELMARK_RELEASE_TAG}/docs)
# Help before installing: the README's pointer to the guide, at the release.
set(REELMARK_HELP_URL "${REELMARK_HOMEPAGE}/blob/${REELMARK_RELEASE_TAG}/README.md#the-players-guide")
