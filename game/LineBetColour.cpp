// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/LineBetColour.h"

#include "game/GameState.h"

#include <array>

namespace reelmark {

namespace {
constexpr std::array<Rgb, MaxLineBet + 1> Colours = {
    NoLineBetColour,        // 0: light grey
    Rgb::fromHex(0xFFFFFF), // 1: white
    Rgb::fromHex(0x80FF80), // 2: light green
    Rgb::fromHex(0xFF0000), // 3: red
    Rgb::fromHex(0xFF80FF), // 4: pink
};
} // namespace

Rgb LineBetColour(std::int16_t lineBet)
{
    // Line bets never leave 0..4; anything else is shown as no bet rather than read out of range.
    if (lineBet < 0 || lineBet >= static_cast<std::int16_t>(Colours.size()))
        return NoLineBetColour;
    return Colours[static_cast<std::size_t>(lineBet)];
}

} // namespace reelmark
