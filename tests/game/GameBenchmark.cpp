// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Game.h"
#include "game/HeadlessSpin.h"
#include "game/PayRules.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace reelmark {
namespace {

std::vector<CellSymbols> randomGrids(std::size_t count)
{
    ClockSeededRandom random(1);
    std::vector<CellSymbols> grids(count);
    for (auto &grid : grids)
        for (auto &cell : grid)
            cell = static_cast<SymbolId>(1 + static_cast<int>(random.next() * SymbolCount));
    return grids;
}

void evaluatePayout(benchmark::State &state)
{
    const auto grids = randomGrids(4096);
    const LineBets bets = {4, 4, 4, 4, 4, 4, 4, 4};
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(EvaluatePayout(grids[i], bets));
        i = (i + 1) & 4095;
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(evaluatePayout);

void headlessHand(benchmark::State &state)
{
    ClockSeededRandom random(2);
    Game game;
    game.state.TotCred = 30000;
    game.PlaceBetMax();
    for (auto _ : state) {
        // "Spin" alone repeats the stake; keep the meter away from its limits.
        game.state.TotCred = 30000;
        benchmark::DoNotOptimize(HeadlessSpin(game, random));
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(headlessHand);

} // namespace
} // namespace reelmark
