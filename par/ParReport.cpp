// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "par/ParReport.h"

#include "game/GameState.h"

#include <algorithm>

namespace reelmark {

const StakeFigures &ExactReport::detailed() const
{
    return *std::find_if(stakes.begin(), stakes.end(),
                         [this](const StakeFigures &figures) { return figures.stake == detailedStake; });
}

ExactReport computeExactReport(std::optional<int> onlyStake)
{
    const auto groups = groupAllGrids();
    ExactReport report;
    const int first = onlyStake.value_or(1);
    const int last = onlyStake.value_or(MaxStake);
    for (int stake = first; stake <= last; ++stake)
        report.stakes.push_back(computeStakeFigures(groups, stake));
    report.detailedStake = last;
    report.paylines = computePaylineFigures(countLineWins(groups), report.detailed());
    return report;
}

SimulationReport runSimulation(int stake, std::uint64_t hands, std::uint64_t seed)
{
    ClockSeededRandom random(seed);
    SimulationReport report;
    report.seed = seed;
    report.tally = simulateHands(stake, hands, random);
    report.exact = computeStakeFigures(groupAllGrids(), stake);
    return report;
}

} // namespace reelmark
