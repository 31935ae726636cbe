// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/GameState.h"
#include "game/Grid.h"
#include "game/PayTable.h"
#include "game/Paylines.h"

#include <algorithm>
#include <cstdint>

namespace reelmark {

// What one payline pays per credit of its line bet, from its three symbols in
// reading order. A payline pays its three of a kind plus its cherries.
constexpr int threeOfAKindPays(SymbolId first, SymbolId second, SymbolId third)
{
    return (first == second && second == third) ? threeOfAKindMultiplier(first) : 0;
}

constexpr int cherriesPays(SymbolId first, SymbolId second, SymbolId third)
{
    if (first != SymbolId::Cherries)
        return 0;
    if (second != first)
        return OneCherryMultiplier;
    if (third != second)
        return TwoCherriesMultiplier;
    return 0; // three Cherries pay as three of a kind only
}

constexpr int paylinePays(SymbolId first, SymbolId second, SymbolId third)
{
    return threeOfAKindPays(first, second, third) + cherriesPays(first, second, third);
}

// The most a payline pays per credit of its line bet, over every three symbols.
constexpr int topPaylinePays()
{
    int top = 0;
    for (const SymbolId first : AllSymbols)
        for (const SymbolId second : AllSymbols)
            for (const SymbolId third : AllSymbols)
                top = std::max(top, paylinePays(first, second, third));
    return top;
}

// The largest payout of a hand: every payline paying its most at the top line
// bet, as nine Flags do at a full stake.
inline constexpr int MaxPayout = PaylineCount * MaxLineBet * topPaylinePays();
static_assert(MaxPayout <= CounterLimit, "a payout is a 16-bit counter");

// The payout of nine final symbols under the eight line bets: 0 to MaxPayout
// for line bets of 0 to MaxLineBet. Changes nothing.
std::int16_t EvaluatePayout(const CellSymbols &cells, const LineBets &lineBets);

} // namespace reelmark
