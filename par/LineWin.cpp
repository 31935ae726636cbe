// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "par/LineWin.h"

namespace reelmark {

namespace {

struct LineWinTable {
    std::array<int, LineWinCount> multipliers{};
    bool consistent = true; // every triple showing a combination pays the same
};

constexpr LineWinTable makeLineWinTable()
{
    LineWinTable table;
    std::array<bool, LineWinCount> seen{};
    for (const SymbolId first : AllSymbols)
        for (const SymbolId second : AllSymbols)
            for (const SymbolId third : AllSymbols) {
                const auto win = lineWinIndex(lineWinOf(first, second, third));
                const int pays = paylinePays(first, second, third);
                if (seen[win] && table.multipliers[win] != pays)
                    table.consistent = false;
                seen[win] = true;
                table.multipliers[win] = pays;
            }
    return table;
}

constexpr LineWinTable Table = makeLineWinTable();
static_assert(Table.consistent, "a winning combination must pay the same whatever else the payline shows");
static_assert(Table.multipliers[lineWinIndex(LineWin::None)] == 0);

} // namespace

int lineWinMultiplier(LineWin win)
{
    return Table.multipliers[lineWinIndex(win)];
}

std::string lineWinName(LineWin win)
{
    const std::string cherries(symbolName(SymbolId::Cherries));
    switch (win) {
    case LineWin::None: return "none";
    case LineWin::TwoCherries: return cherries + " " + cherries + " ANY";
    case LineWin::OneCherry: return cherries + " ANY ANY";
    default: break;
    }
    const std::string symbol(symbolName(static_cast<SymbolId>(win)));
    return symbol + " " + symbol + " " + symbol;
}

} // namespace reelmark
