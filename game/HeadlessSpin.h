// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/Game.h"
#include "game/Grid.h"
#include "game/RandomSource.h"

#include <cstdint>

namespace reelmark {

// What one spin yields: the nine final symbols and the credits they pay.
struct SpinResult {
    CellSymbols Cells{};
    std::int16_t Payout = 0;
};

// One spin without a window: StartSpin, nine DrawSymbol for cells 1 to 9,
// EvaluatePayout with the game's line bets, FinishSpin. Only while Spin is
// available.
SpinResult HeadlessSpin(Game &game, RandomSource &random);

} // namespace reelmark
