// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "par/LineWin.h"

#include "game/PayTable.h"

#include <gtest/gtest.h>

#include <ostream>

namespace reelmark {
namespace {

struct TripleCase {
    std::array<SymbolId, 3> symbols;
    LineWin win;
    int multiplier;
};

void PrintTo(const TripleCase &c, std::ostream *out)
{
    *out << symbolName(c.symbols[0]) << ' ' << symbolName(c.symbols[1]) << ' ' << symbolName(c.symbols[2]);
}

class LineWinOfTriple : public ::testing::TestWithParam<TripleCase> {};

TEST_P(LineWinOfTriple, namesTheCombinationAndPaysItsMultiplier)
{
    const auto &[symbols, win, multiplier] = GetParam();
    EXPECT_EQ(lineWinOf(symbols[0], symbols[1], symbols[2]), win);
    EXPECT_EQ(lineWinMultiplier(win), multiplier);
}

constexpr SymbolId F = SymbolId::Flag;
constexpr SymbolId T = SymbolId::Target;
constexpr SymbolId C = SymbolId::Cherries;
constexpr SymbolId B = SymbolId::Bell;
constexpr SymbolId G = SymbolId::Globe;
constexpr SymbolId X = SymbolId::Firecracker;

INSTANTIATE_TEST_SUITE_P(
    PayTable, LineWinOfTriple,
    ::testing::Values(TripleCase{{F, F, F}, LineWin::ThreeFlag, 100}, TripleCase{{T, T, T}, LineWin::ThreeTarget, 50},
                      TripleCase{{X, X, X}, LineWin::ThreeFirecracker, 18},
                      TripleCase{{G, G, G}, LineWin::ThreeGlobe, 14}, TripleCase{{C, C, C}, LineWin::ThreeCherries, 10},
                      TripleCase{{B, B, B}, LineWin::ThreeBell, 24}, TripleCase{{C, C, F}, LineWin::TwoCherries, 5},
                      TripleCase{{C, F, F}, LineWin::OneCherry, 2}, TripleCase{{C, G, C}, LineWin::OneCherry, 2},
                      TripleCase{{F, C, C}, LineWin::None, 0}, TripleCase{{B, B, T}, LineWin::None, 0}));

TEST(LineWin, everyTripleOfTheGamePaysItsCombinationsMultiplier)
{
    for (const SymbolId first : AllSymbols)
        for (const SymbolId second : AllSymbols)
            for (const SymbolId third : AllSymbols)
                EXPECT_EQ(lineWinMultiplier(lineWinOf(first, second, third)), paylinePays(first, second, third));
}

TEST(LineWin, namesReadLikeThePayTable)
{
    EXPECT_EQ(lineWinName(LineWin::ThreeFirecracker), "Firecracker Firecracker Firecracker");
    EXPECT_EQ(lineWinName(LineWin::TwoCherries), "Cherries Cherries ANY");
    EXPECT_EQ(lineWinName(LineWin::OneCherry), "Cherries ANY ANY");
}

} // namespace
} // namespace reelmark
