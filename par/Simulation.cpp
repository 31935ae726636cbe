// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "par/Simulation.h"

#include "game/Game.h"
#include "game/HeadlessSpin.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace reelmark {

namespace {

// The standard normal quantile of 0.995.
constexpr double Z99 = 2.5758293035489004;

void placeStake(Game &game, int stake)
{
    if (stake == MaxStake) {
        game.PlaceBetMax();
        return;
    }
    for (int credit = 0; credit < stake; ++credit)
        game.PlaceBetOne();
}

} // namespace

double SimulationTally::observedReturn() const
{
    return static_cast<double>(totalPaid) / (static_cast<double>(hands) * stake);
}

Interval SimulationTally::returnInterval() const
{
    const double mean = observedReturn();
    if (hands < 2)
        return {mean, mean};
    const long double n = hands;
    const long double sum = totalPaid;
    const long double sampleVariance = (static_cast<long double>(payoutSquareSum) - sum * sum / n) / (n - 1);
    const double halfWidth =
        Z99 * static_cast<double>(std::sqrt(std::max(sampleVariance, 0.0L) / n)) / static_cast<double>(stake);
    return {mean - halfWidth, mean + halfWidth};
}

double SimulationTally::observedHitFrequency() const
{
    return static_cast<double>(hits) / static_cast<double>(hands);
}

Interval SimulationTally::hitFrequencyInterval() const
{
    const double n = static_cast<double>(hands);
    const double p = observedHitFrequency();
    const double z2 = Z99 * Z99;
    const double centre = (p + z2 / (2 * n)) / (1 + z2 / n);
    const double halfWidth = Z99 * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n)) / (1 + z2 / n);
    return {centre - halfWidth, centre + halfWidth};
}

SimulationTally simulateHands(int stake, std::uint64_t hands, RandomSource &random)
{
    if (!isValidStake(stake))
        throw std::invalid_argument("a stake is 1 to 32 credits");
    SimulationTally tally;
    tally.stake = stake;
    Game game;
    placeStake(game, stake);
    for (std::uint64_t hand = 0; hand < hands; ++hand) {
        if (!game.availability.Spin) {
            game.NewGame();
            placeStake(game, stake);
            ++tally.newGames;
        }
        const auto payout = static_cast<std::uint64_t>(HeadlessSpin(game, random).Payout);
        tally.totalPaid += payout;
        tally.payoutSquareSum += payout * payout;
        tally.hits += payout > 0 ? 1 : 0;
    }
    tally.hands = hands;
    return tally;
}

} // namespace reelmark
