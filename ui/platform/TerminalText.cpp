// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/TerminalText.h"

#include <unilbrk.h>
#include <uniwidth.h>

#include <vector>

namespace reelmark {

namespace {

// The terminal's encoding, for the widths: in UTF-8, the characters whose
// width East Asian encodings make two (×, …) take one column.
constexpr char Encoding[] = "UTF-8";

const uint16_t *units(const QString &text)
{
    return reinterpret_cast<const uint16_t *>(text.utf16());
}

QString withoutTrailingSpaces(QString line)
{
    while (!line.isEmpty() && line.back().isSpace())
        line.chop(1);
    return line;
}

int columnsOf(const QString &line)
{
    return u16_width(units(line), static_cast<std::size_t>(line.size()), Encoding);
}

} // namespace

QStringList terminalLines(const QString &text, int columns)
{
    // Where a line may break, by libunistring, the library gettext's msgcat
    // breaks its lines with.
    std::vector<char> breaks(static_cast<std::size_t>(text.size()));
    u16_possible_linebreaks(units(text), breaks.size(), Encoding, breaks.data());
    // Not after the dash that starts an option's name ("-platform"), which
    // newer Unicode rules forbid and this library's older ones allow.
    for (qsizetype at = 1; at < text.size(); ++at)
        if (text[at - 1] == QLatin1Char('-') && (at == 1 || text[at - 2].isSpace()))
            breaks[static_cast<std::size_t>(at)] = UC_BREAK_PROHIBITED;

    QStringList lines;
    qsizetype start = 0; // of the line being filled
    qsizetype end = 0;   // of the line as far as it fits, or of the one word wider than a line it holds
    for (qsizetype at = 1; at <= text.size(); ++at) {
        // The end of the text ends its last line as a line feed would.
        const int here =
            at == text.size() ? static_cast<int>(UC_BREAK_MANDATORY) : breaks[static_cast<std::size_t>(at)];
        if (here != UC_BREAK_POSSIBLE && here != UC_BREAK_MANDATORY)
            continue;
        if (end > start && columnsOf(withoutTrailingSpaces(text.mid(start, at - start))) > columns) {
            lines << withoutTrailingSpaces(text.mid(start, end - start));
            start = end;
        }
        end = at;
        if (here == UC_BREAK_MANDATORY) {
            // A line feed, which the line leaves out, or the end of the text.
            lines << withoutTrailingSpaces(text.mid(start, at - start));
            start = end = at + 1;
        }
    }
    if (text.isEmpty())
        lines << QString();
    return lines;
}

} // namespace reelmark
