// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Paylines.h"
#include "game/PayRules.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>

namespace reelmark {
namespace {

constexpr SymbolId C = SymbolId::Cherries;
constexpr SymbolId F = SymbolId::Flag;

// Each payline's cells as the player's pay rules read them: first, second, third.
struct PaylineCase {
    int payline;
    std::string shape;
    std::array<int, 3> cells;

    friend void PrintTo(const PaylineCase &c, std::ostream *os) { *os << "payline " << c.payline << ", " << c.shape; }
};

class PaylineCells : public ::testing::TestWithParam<PaylineCase> {};

// Staking only line bet k, a grid with Cherries in some of the payline's cells
// and Flag, Globe, Bell elsewhere: the payout shows which cell is read first,
// second and third.
int payoutWithCherriesIn(const PaylineCase &c, std::array<bool, 3> cherries)
{
    // No three of a kind on any payline.
    CellSymbols cells = {F, SymbolId::Globe, SymbolId::Bell, SymbolId::Globe, SymbolId::Bell, F, SymbolId::Bell,
                         F, SymbolId::Target};
    for (std::size_t i = 0; i < 3; ++i)
        if (cherries[i])
            cells[static_cast<std::size_t>(c.cells[i] - 1)] = C;
    LineBets bets{};
    bets[static_cast<std::size_t>(c.payline - 1)] = 1;
    return EvaluatePayout(cells, bets);
}

TEST_P(PaylineCells, areReadInTheirOrderAndStakedByTheirOwnLineBet)
{
    const PaylineCase &c = GetParam();
    const Payline &line = Paylines[static_cast<std::size_t>(c.payline - 1)];
    EXPECT_EQ(line.cells, c.cells);
    // Cherries in the first two cells pay 5, in the first alone 2, in the last two nothing.
    EXPECT_EQ(payoutWithCherriesIn(c, {true, true, false}), 5);
    EXPECT_EQ(payoutWithCherriesIn(c, {true, false, true}), 2);
    EXPECT_EQ(payoutWithCherriesIn(c, {true, false, false}), 2);
    EXPECT_EQ(payoutWithCherriesIn(c, {false, true, true}), 0);
    EXPECT_EQ(payoutWithCherriesIn(c, {true, true, true}), 10);
}

INSTANTIATE_TEST_SUITE_P(
    EightPaylines, PaylineCells,
    ::testing::Values(PaylineCase{1, "middleRow", {1, 2, 3}}, PaylineCase{2, "bottomRow", {4, 5, 6}},
                      PaylineCase{3, "topRow", {7, 8, 9}}, PaylineCase{4, "topLeftToBottomRight", {7, 2, 6}},
                      PaylineCase{5, "bottomLeftToTopRight", {4, 2, 9}}, PaylineCase{6, "leftColumn", {7, 1, 4}},
                      PaylineCase{7, "centreColumn", {8, 2, 5}}, PaylineCase{8, "rightColumn", {9, 3, 6}}),
    [](const auto &info) { return info.param.shape; });

TEST(Paylines, cherriesInCellsEightAndTwoPayFiveTimesOnTheCentreColumn)
{
    // Cell 5 shows no Cherries; only line bet 7 is staked, at 3.
    const CellSymbols cells = {
        F, C, SymbolId::Bell, SymbolId::Globe, F, SymbolId::Bell, SymbolId::Globe, C, SymbolId::Target};
    EXPECT_EQ(EvaluatePayout(cells, LineBets{0, 0, 0, 0, 0, 0, 3, 0}), 15);
}

TEST(Paylines, lineBetFourStakesTheFallingDiagonalAndFiveTheRisingOne)
{
    // Three Bells on cells 7, 2, 6, then three Targets on cells 4, 2, 9: both diagonals cross
    // cell 2, so each is tried in a grid of its own.
    const CellSymbols falling = {
        F, SymbolId::Bell, SymbolId::Globe, SymbolId::Globe, F, SymbolId::Bell, SymbolId::Bell, SymbolId::Globe, F};
    EXPECT_EQ(EvaluatePayout(falling, LineBets{0, 0, 0, 1, 0, 0, 0, 0}), 24);
    EXPECT_EQ(EvaluatePayout(falling, LineBets{0, 0, 0, 0, 1, 0, 0, 0}), 0);
    const CellSymbols rising = {
        F, SymbolId::Target, SymbolId::Globe, SymbolId::Target, F, SymbolId::Globe, SymbolId::Globe,
        F, SymbolId::Target};
    EXPECT_EQ(EvaluatePayout(rising, LineBets{0, 0, 0, 0, 1, 0, 0, 0}), 50);
    EXPECT_EQ(EvaluatePayout(rising, LineBets{0, 0, 0, 1, 0, 0, 0, 0}), 0);
}

TEST(Paylines, everyCellStartsThePaylinesItShould)
{
    std::array<int, CellCount> firstOf{};
    for (const auto &line : Paylines)
        ++firstOf[static_cast<std::size_t>(line.cells[0] - 1)];
    EXPECT_EQ(firstOf, (std::array<int, CellCount>{1, 0, 0, 2, 0, 0, 3, 1, 1}));
}

} // namespace
} // namespace reelmark
