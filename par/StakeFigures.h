// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "par/Fraction.h"
#include "par/GridGroups.h"

#include "game/Paylines.h"

#include <cstdint>
#include <vector>

namespace reelmark {

// The line bets the game spreads a stake of 1 to 32 over, got by pressing
// "Bet 1" that many times in a fresh game.
LineBets lineBetsForStake(int stake);

struct PayoutGrids {
    int payout = 0;
    std::uint64_t grids = 0;

    friend bool operator==(const PayoutGrids &, const PayoutGrids &) = default;
};

// The exact figures of one stake over all GridCount equally likely grids.
struct StakeFigures {
    int stake = 0;
    LineBets lineBets{};
    // Every payout that some grid gets, ascending, with how many grids get it.
    std::vector<PayoutGrids> distribution;
    std::uint64_t totalPaid = 0;       // sum of the payouts of all grids
    std::uint64_t payoutSquareSum = 0; // sum of the squared payouts of all grids
    std::uint64_t hits = 0;            // grids that pay anything

    std::uint64_t totalStaked() const { return GridCount * static_cast<std::uint64_t>(stake); }
    Fraction returnToPlayer() const { return Fraction::reduced(totalPaid, totalStaked()); }
    Fraction hitFrequency() const { return Fraction::reduced(hits, GridCount); }
    int maxPayout() const { return distribution.back().payout; }
    std::uint64_t maxPayoutGrids() const { return distribution.back().grids; }
    Fraction maxPayoutProbability() const { return Fraction::reduced(maxPayoutGrids(), GridCount); }
    // Standard deviation of the payout of one hand, per credit staked.
    double volatility() const;
};

// 1 <= stake <= 32.
StakeFigures computeStakeFigures(const std::vector<GridGroup> &groups, int stake);

// What one combination on one payline adds to the return at a stake.
struct CombinationFigures {
    LineWin win = LineWin::None;
    std::uint64_t grids = 0; // grids that show it on this payline
    int pays = 0;            // credits it pays: multiplier times line bet
    Fraction probability;
    Fraction contribution; // credits it pays over all grids, per credit staked over all grids
};

struct PaylineFigures {
    int payline = 0;
    int lineBet = 0;
    std::vector<CombinationFigures> combinations; // in WinningCombinations order
};

// Per payline, every winning combination; the contributions add up to the stake's return to player.
std::vector<PaylineFigures> computePaylineFigures(const LineWinGrids &lineWins, const StakeFigures &stake);

} // namespace reelmark
