// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/Game.h"
#include "ui/hand/GameDisplay.h"

namespace reelmark {

// What the window shows around BetShow's spread of the stake: the credits, the
// eight indicators coloured from the line bets (only for a stake of 1 to 32,
// the only stakes BetShow spreads), then the credits again.
void showBetSpread(GameDisplay &display, const Game &game);

} // namespace reelmark
