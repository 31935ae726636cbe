// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/PayRules.h"
#include "game/SymbolId.h"

#include <array>
#include <cstdint>
#include <string>

namespace reelmark {

// The winning combination one payline shows. A payline shows at most one:
// three Cherries pay as three of a kind only. The three-of-a-kind values carry
// the symbol's number, so they fit the pay table's order of symbols.
enum class LineWin : std::uint8_t {
    None = 0,
    ThreeFlag = 1,
    ThreeTarget = 2,
    ThreeFirecracker = 3,
    ThreeGlobe = 4,
    ThreeCherries = 5,
    ThreeBell = 6,
    TwoCherries = 7,
    OneCherry = 8,
};

inline constexpr int LineWinCount = 9;

// The winning combinations, in the order the report lists them.
inline constexpr std::array<LineWin, LineWinCount - 1> WinningCombinations = {
    LineWin::ThreeFlag,     LineWin::ThreeTarget, LineWin::ThreeFirecracker, LineWin::ThreeGlobe,
    LineWin::ThreeCherries, LineWin::ThreeBell,   LineWin::TwoCherries,      LineWin::OneCherry,
};

constexpr LineWin threeOf(SymbolId symbol)
{
    return static_cast<LineWin>(symbolNumber(symbol));
}

constexpr std::size_t lineWinIndex(LineWin win)
{
    return static_cast<std::size_t>(win);
}

// Which combination three symbols in reading order make, judged by the game's own pay rules.
constexpr LineWin lineWinOf(SymbolId first, SymbolId second, SymbolId third)
{
    if (threeOfAKindPays(first, second, third) > 0)
        return threeOf(first);
    if (cherriesPays(first, second, third) > 0)
        return second == SymbolId::Cherries ? LineWin::TwoCherries : LineWin::OneCherry;
    return LineWin::None;
}

// What the combination pays per credit of the line bet (paylinePays of any
// triple showing it); 0 for None.
int lineWinMultiplier(LineWin win);

// As the pay table shows it: "Flag Flag Flag", "Cherries Cherries ANY", "Cherries ANY ANY".
std::string lineWinName(LineWin win);

} // namespace reelmark
