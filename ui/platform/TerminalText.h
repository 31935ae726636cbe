// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

namespace reelmark {

// `text` broken into lines of at most `columns` terminal columns, counted as
// terminals count them (a Chinese character takes two), at the places where
// Unicode's line-breaking rules allow a break: between words, and between two
// Chinese characters but not before their comma. A word wider than `columns`
// stands alone on its line. The lines carry no trailing spaces; a line feed in
// `text` always ends a line.
QStringList terminalLines(const QString &text, int columns);

} // namespace reelmark
