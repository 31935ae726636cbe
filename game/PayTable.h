// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/SymbolId.h"

#include <array>

namespace reelmark {

// Three of a kind on a payline pays this many times its line bet.
constexpr int threeOfAKindMultiplier(SymbolId symbol)
{
    switch (symbol) {
    case SymbolId::Flag: return 100;
    case SymbolId::Target: return 50;
    case SymbolId::Firecracker: return 18;
    case SymbolId::Globe: return 14;
    case SymbolId::Cherries: return 10;
    case SymbolId::Bell: return 24;
    }
    return 0;
}

// Cherries opening a payline pay on their own (three cherries pay only their three-of-a-kind).
inline constexpr int TwoCherriesMultiplier = 5; // first two cells Cherries, third not
inline constexpr int OneCherryMultiplier = 2;   // first cell Cherries, second not

// The pay table as the player sees it, highest three-of-a-kind first.
inline constexpr std::array<SymbolId, SymbolCount> PayTableOrder = {
    SymbolId::Flag, SymbolId::Target, SymbolId::Bell, SymbolId::Firecracker, SymbolId::Globe, SymbolId::Cherries,
};

} // namespace reelmark
