// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "par/LineWin.h"

#include "game/Paylines.h"

#include <array>
#include <cstdint>
#include <vector>

namespace reelmark {

// Every grid of nine cells, each of the six symbols equally likely: 6^9.
inline constexpr std::uint64_t GridCount = 10'077'696;

using PaylineWins = std::array<LineWin, PaylineCount>;

// The grids whose eight paylines show the same combinations: under any line
// bets they all pay the same.
struct GridGroup {
    PaylineWins wins{};
    std::uint64_t grids = 0;
};

// One pass over all GridCount grids. The groups come in a fixed order and
// their grids add up to GridCount.
std::vector<GridGroup> groupAllGrids();

// The payout of a group's grids under the line bets: what EvaluatePayout gives for each of them.
int groupPayout(const PaylineWins &wins, const LineBets &lineBets);

// How many grids show each combination on each payline, indexed [payline - 1][lineWinIndex].
using LineWinGrids = std::array<std::array<std::uint64_t, LineWinCount>, PaylineCount>;
LineWinGrids countLineWins(const std::vector<GridGroup> &groups);

} // namespace reelmark
