// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "par/StakeFigures.h"

#include "game/Game.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace reelmark {

LineBets lineBetsForStake(int stake)
{
    if (!isValidStake(stake))
        throw std::invalid_argument("a stake is 1 to 32 credits");
    Game game;
    for (int credit = 0; credit < stake; ++credit)
        game.PlaceBetOne();
    return game.lineBets();
}

double StakeFigures::volatility() const
{
    const long double grids = GridCount;
    const long double mean = static_cast<long double>(totalPaid) / grids;
    const long double variance = static_cast<long double>(payoutSquareSum) / grids - mean * mean;
    return static_cast<double>(std::sqrt(std::max(variance, 0.0L)) / stake);
}

StakeFigures computeStakeFigures(const std::vector<GridGroup> &groups, int stake)
{
    StakeFigures figures;
    figures.stake = stake;
    figures.lineBets = lineBetsForStake(stake);

    std::vector<std::uint64_t> gridsByPayout;
    for (const auto &group : groups) {
        const auto payout = static_cast<std::size_t>(groupPayout(group.wins, figures.lineBets));
        if (payout >= gridsByPayout.size())
            gridsByPayout.resize(payout + 1);
        gridsByPayout[payout] += group.grids;
    }

    for (std::size_t payout = 0; payout < gridsByPayout.size(); ++payout) {
        const std::uint64_t grids = gridsByPayout[payout];
        if (grids == 0)
            continue;
        figures.distribution.push_back({static_cast<int>(payout), grids});
        figures.totalPaid += payout * grids;
        figures.payoutSquareSum += payout * payout * grids;
        if (payout > 0)
            figures.hits += grids;
    }
    return figures;
}

std::vector<PaylineFigures> computePaylineFigures(const LineWinGrids &lineWins, const StakeFigures &stake)
{
    std::vector<PaylineFigures> paylines;
    for (std::size_t index = 0; index < lineWins.size(); ++index) {
        PaylineFigures payline;
        payline.payline = static_cast<int>(index) + 1;
        payline.lineBet = stake.lineBets[index];
        for (const LineWin win : WinningCombinations) {
            CombinationFigures combination;
            combination.win = win;
            combination.grids = lineWins[index][lineWinIndex(win)];
            combination.pays = lineWinMultiplier(win) * payline.lineBet;
            combination.probability = Fraction::reduced(combination.grids, GridCount);
            combination.contribution = Fraction::reduced(
                combination.grids * static_cast<std::uint64_t>(combination.pays), stake.totalStaked());
            payline.combinations.push_back(combination);
        }
        paylines.push_back(std::move(payline));
    }
    return paylines;
}

} // namespace reelmark
