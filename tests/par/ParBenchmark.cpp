// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "par/ParReport.h"
#include "par/Simulation.h"

#include "game/GameState.h"

#include <benchmark/benchmark.h>

namespace reelmark {
namespace {

// The whole exact report: the pass over all grids and the figures of all 32 stakes.
void exactReportOfAllStakes(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(computeExactReport(std::nullopt));
}
BENCHMARK(exactReportOfAllStakes)->Unit(benchmark::kMillisecond);

// Hands played through the game's own HeadlessSpin with its random source.
void simulatedHands(benchmark::State &state)
{
    ClockSeededRandom random(1);
    constexpr std::uint64_t Hands = 1'000'000;
    for (auto _ : state)
        benchmark::DoNotOptimize(simulateHands(MaxStake, Hands, random));
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * Hands));
}
BENCHMARK(simulatedHands)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace reelmark
