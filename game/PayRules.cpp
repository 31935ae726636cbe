// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/PayRules.h"

#include <array>

namespace reelmark {

namespace {
// The order in which the paylines are added up; the sum is the same in any order.
constexpr std::array<int, PaylineCount> ThreeOfAKindOrder = {1, 2, 3, 6, 7, 8, 5, 4};
constexpr std::array<int, PaylineCount> CherriesOrder = {1, 2, 5, 3, 4, 6, 7, 8};

template <typename Rule>
int addPaylines(const CellSymbols &cells, const LineBets &lineBets, const std::array<int, PaylineCount> &order,
                Rule rule)
{
    int sum = 0;
    for (const int payline : order) {
        const auto &line = Paylines[static_cast<std::size_t>(payline - 1)];
        sum += rule(symbolAt(cells, line.cells[0]), symbolAt(cells, line.cells[1]), symbolAt(cells, line.cells[2])) *
               lineBets[static_cast<std::size_t>(payline - 1)];
    }
    return sum;
}
} // namespace

std::int16_t EvaluatePayout(const CellSymbols &cells, const LineBets &lineBets)
{
    const int payout = addPaylines(cells, lineBets, ThreeOfAKindOrder, threeOfAKindPays) +
                       addPaylines(cells, lineBets, CherriesOrder, cherriesPays);
    return static_cast<std::int16_t>(payout);
}

} // namespace reelmark
