// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/Paylines.h"

#include <cstdint>

namespace reelmark {

inline constexpr std::int16_t StartingCredits = 200;

// The game's counters, 16-bit signed integers in their fixed order. Only
// BetShow writes the line bets.
struct GameState {
    std::int16_t CreBet = 0;                // credits staked on the hand being set up, already taken from TotCred
    std::int16_t TotCred = StartingCredits; // credits the player holds
    std::int16_t SpinCount = 0;             // spins since program start or the last New Game
    std::int16_t LastBet = 0;               // stake taken again by "Spin" alone; 0 when no repeat is allowed
    std::int16_t Line1Bet = 0;
    std::int16_t Line2Bet = 0;
    std::int16_t Line3Bet = 0;
    std::int16_t Line4Bet = 0;
    std::int16_t Line5Bet = 0;
    std::int16_t Line6Bet = 0;
    std::int16_t Line7Bet = 0;
    std::int16_t Line8Bet = 0;

    friend bool operator==(const GameState &, const GameState &) = default;
};

inline constexpr std::int16_t MaxStake = 32;
// A stake the game takes: 1 to 32 credits. BetShow spreads only these over the paylines.
constexpr bool isValidStake(int stake)
{
    return stake >= 1 && stake <= MaxStake;
}
// The most a payline is bet: the largest stake spread evenly over the paylines.
inline constexpr std::int16_t MaxLineBet = MaxStake / PaylineCount;

// A meter that would pass this stays on it: TotCred and SpinCount never wrap.
inline constexpr std::int16_t CounterLimit = 32767;

} // namespace reelmark
