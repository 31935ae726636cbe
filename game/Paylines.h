// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/Grid.h"

#include <array>
#include <cstdint>

namespace reelmark {

inline constexpr int PaylineCount = 8;

// A payline's three cell numbers in the order the pay rules read them.
struct Payline {
    std::array<int, 3> cells;
};

// Payline k (1-based) is staked with line bet k; indexed by payline - 1.
inline constexpr std::array<Payline, PaylineCount> Paylines = {{
    {{1, 2, 3}}, // middle row
    {{4, 5, 6}}, // bottom row
    {{7, 8, 9}}, // top row
    {{7, 2, 6}}, // top-left to bottom-right
    {{4, 2, 9}}, // bottom-left to top-right
    {{7, 1, 4}}, // left column
    {{8, 2, 5}}, // centre column
    {{9, 3, 6}}, // right column
}};

// The eight line bets, payline 1 first.
using LineBets = std::array<std::int16_t, PaylineCount>;

} // namespace reelmark
