// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "par/GridGroups.h"

#include <algorithm>
#include <unordered_map>

namespace reelmark {

namespace {

constexpr std::size_t TripleCount = SymbolCount * SymbolCount * SymbolCount;

// Symbols are counted from 0 here so that a triple is three base-6 digits.
constexpr std::size_t tripleIndex(int first, int second, int third)
{
    return static_cast<std::size_t>((first * SymbolCount + second) * SymbolCount + third);
}

constexpr std::array<LineWin, TripleCount> makeTripleWins()
{
    std::array<LineWin, TripleCount> wins{};
    for (int first = 0; first < SymbolCount; ++first)
        for (int second = 0; second < SymbolCount; ++second)
            for (int third = 0; third < SymbolCount; ++third)
                wins[tripleIndex(first, second, third)] =
                    lineWinOf(AllSymbols[static_cast<std::size_t>(first)], AllSymbols[static_cast<std::size_t>(second)],
                              AllSymbols[static_cast<std::size_t>(third)]);
    return wins;
}

constexpr std::array<LineWin, TripleCount> TripleWins = makeTripleWins();

// Eight combinations of four bits each make the grouping key.
constexpr int KeyBitsPerPayline = 4;
static_assert(LineWinCount <= (1 << KeyBitsPerPayline));
static_assert(PaylineCount * KeyBitsPerPayline <= 32);

PaylineWins winsOfKey(std::uint32_t key)
{
    PaylineWins wins{};
    for (auto &win : wins) {
        win = static_cast<LineWin>(key & ((1U << KeyBitsPerPayline) - 1));
        key >>= KeyBitsPerPayline;
    }
    return wins;
}

} // namespace

std::vector<GridGroup> groupAllGrids()
{
    std::unordered_map<std::uint32_t, std::uint64_t> gridsByKey;
    std::array<int, CellCount> symbols{}; // the grid as base-6 digits, cell 1 first
    for (std::uint64_t grid = 0; grid < GridCount; ++grid) {
        std::uint32_t key = 0;
        for (std::size_t payline = 0; payline < Paylines.size(); ++payline) {
            const auto &cells = Paylines[payline].cells;
            const LineWin win = TripleWins[tripleIndex(symbols[static_cast<std::size_t>(cells[0] - 1)],
                                                       symbols[static_cast<std::size_t>(cells[1] - 1)],
                                                       symbols[static_cast<std::size_t>(cells[2] - 1)])];
            key |= static_cast<std::uint32_t>(win) << (KeyBitsPerPayline * payline);
        }
        ++gridsByKey[key];
        for (int &symbol : symbols) {
            if (++symbol < SymbolCount)
                break;
            symbol = 0;
        }
    }

    std::vector<std::pair<std::uint32_t, std::uint64_t>> sorted(gridsByKey.begin(), gridsByKey.end());
    std::sort(sorted.begin(), sorted.end());
    std::vector<GridGroup> groups;
    groups.reserve(sorted.size());
    for (const auto &[key, grids] : sorted)
        groups.push_back({winsOfKey(key), grids});
    return groups;
}

int groupPayout(const PaylineWins &wins, const LineBets &lineBets)
{
    int payout = 0;
    for (std::size_t payline = 0; payline < wins.size(); ++payline)
        payout += lineWinMultiplier(wins[payline]) * lineBets[payline];
    return payout;
}

LineWinGrids countLineWins(const std::vector<GridGroup> &groups)
{
    LineWinGrids counts{};
    for (const auto &group : groups)
        for (std::size_t payline = 0; payline < group.wins.size(); ++payline)
            counts[payline][lineWinIndex(group.wins[payline])] += group.grids;
    return counts;
}

} // namespace reelmark
