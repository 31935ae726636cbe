// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "par/Simulation.h"
#include "par/StakeFigures.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace reelmark {

// The exact figures of the stakes asked for, and the full detail of one of them.
struct ExactReport {
    std::vector<StakeFigures> stakes;     // ascending
    int detailedStake = 0;                // the one with distribution and payline figures
    std::vector<PaylineFigures> paylines; // of detailedStake

    const StakeFigures &detailed() const;
};

// All 32 stakes with the detail of 32, or only the stake given.
ExactReport computeExactReport(std::optional<int> onlyStake);

// A run of played hands beside the exact figures of its stake.
struct SimulationReport {
    std::uint64_t seed = 0;
    SimulationTally tally;
    StakeFigures exact;
};

SimulationReport runSimulation(int stake, std::uint64_t hands, std::uint64_t seed);

} // namespace reelmark
