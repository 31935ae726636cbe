// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/Rgb.h"

#include <cstdint>

namespace reelmark {

// The colour of a payline's indicator for its line bet of 0 to 4.
Rgb LineBetColour(std::int16_t lineBet);

// The colour every indicator takes on New Game.
inline constexpr Rgb NoLineBetColour = Rgb::fromHex(0xC0C0C0);

} // namespace reelmark
