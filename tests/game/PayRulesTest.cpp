// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/PayRules.h"
#include "game/Game.h"
#include "tests/kit/fixtures/StakeSpread.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace reelmark {
namespace {

constexpr SymbolId F = SymbolId::Flag;
constexpr SymbolId T = SymbolId::Target;
constexpr SymbolId X = SymbolId::Firecracker;
constexpr SymbolId G = SymbolId::Globe;
constexpr SymbolId C = SymbolId::Cherries;
constexpr SymbolId B = SymbolId::Bell;

// Cells listed by number, 1 to 9.
struct PayoutCase {
    std::string name;
    CellSymbols cells;
    LineBets bets;
    int payout;

    friend void PrintTo(const PayoutCase &c, std::ostream *os) { *os << c.name; }
};

class EvaluatePayoutCases : public ::testing::TestWithParam<PayoutCase> {};

TEST_P(EvaluatePayoutCases, paysTheExpectedCredits)
{
    const auto &c = GetParam();
    EXPECT_EQ(EvaluatePayout(c.cells, c.bets), c.payout);
}

INSTANTIATE_TEST_SUITE_P(
    Grids, EvaluatePayoutCases,
    ::testing::Values(PayoutCase{"nineFlagsAtFullStake", {F, F, F, F, F, F, F, F, F}, spreadOf(32), 3200},
                      PayoutCase{
                          "nineCherriesPayOnlyTheirThreeOfAKind", {C, C, C, C, C, C, C, C, C}, spreadOf(32), 320},
                      PayoutCase{"twoCherriesThenAnother", {C, C, F, T, G, X, B, T, G}, spreadOf(1), 5},
                      PayoutCase{"oneCherryInTheFirstCell", {C, F, T, G, X, B, F, G, X}, spreadOf(1), 2},
                      PayoutCase{"cherriesOnlyInASecondCellPayNothing", {F, C, T, G, X, B, T, G, X}, spreadOf(32), 0},
                      // Top row C F T, middle G B X, bottom F T G: cell 7 starts paylines 3, 4 and 6.
                      PayoutCase{"oneCherryOpeningThreePaylines", {G, B, X, F, T, G, C, F, T}, spreadOf(32), 24},
                      PayoutCase{"cherryThenAPairPaysAsOneCherry", {C, G, G, F, T, X, B, F, T}, spreadOf(1), 2},
                      PayoutCase{"threeBellsOnTheRisingDiagonal", {F, B, T, B, G, X, X, T, B}, spreadOf(5), 24},
                      PayoutCase{"threeTargetsOnAnUnstakedPayline", {F, G, T, G, X, T, B, F, T}, spreadOf(7), 0},
                      PayoutCase{"noLineBetsPayNothing", {F, F, F, F, F, F, F, F, F}, LineBets{}, 0},
                      PayoutCase{"everyThreeOfAKindMultiplier", {T, T, T, X, X, X, G, G, G}, spreadOf(3), 50 + 18 + 14},
                      PayoutCase{"bellsAndFlagsOnRows", {B, B, B, F, F, F, C, C, C}, spreadOf(3), 24 + 100 + 10}),
    [](const auto &info) { return info.param.name; });

TEST(EvaluatePayout, firstCellCherriesPayTwoFiveOrTenTimesTheLineBet)
{
    // Payline 1 alone, line bet 3: the cherries rule over every second and third symbol.
    const LineBets bets = {3, 0, 0, 0, 0, 0, 0, 0};
    for (const SymbolId second : AllSymbols) {
        for (const SymbolId third : AllSymbols) {
            const CellSymbols cells = {C, second, third, F, T, G, X, B, F};
            int expected = 2;
            if (second == C)
                expected = third == C ? 10 : 5;
            EXPECT_EQ(EvaluatePayout(cells, bets), expected * 3) << symbolName(second) << ", " << symbolName(third);
        }
    }
}

TEST(EvaluatePayout, cherriesInSecondOrThirdCellPayNothingOnTheirOwn)
{
    const LineBets bets = {4, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(EvaluatePayout({F, C, C, T, G, X, B, F, T}, bets), 0);
    EXPECT_EQ(EvaluatePayout({F, T, C, T, G, X, B, F, T}, bets), 0);
}

TEST(EvaluatePayout, isTheSumOfEachPaylineAloneWhateverTheOrder)
{
    // Adding the paylines one by one, in a shuffled order, gives the same payout.
    std::mt19937 engine(12345);
    std::uniform_int_distribution<int> symbol(1, SymbolCount);
    std::uniform_int_distribution<int> stake(1, MaxStake);
    for (int round = 0; round < 2000; ++round) {
        CellSymbols cells{};
        for (auto &cell : cells)
            cell = static_cast<SymbolId>(symbol(engine));
        const LineBets bets = spreadOf(static_cast<std::int16_t>(stake(engine)));
        std::vector<int> order = {0, 1, 2, 3, 4, 5, 6, 7};
        std::shuffle(order.begin(), order.end(), engine);
        int sum = 0;
        for (const int k : order) {
            LineBets single{};
            single[static_cast<std::size_t>(k)] = bets[static_cast<std::size_t>(k)];
            sum += EvaluatePayout(cells, single);
        }
        ASSERT_EQ(EvaluatePayout(cells, bets), sum);
    }
}

TEST(EvaluatePayout, theLargestPayoutIsNineFlagsAtAFullStake)
{
    // Eight paylines, each with a line bet of 4, each paying 100 for three Flags.
    const int nineFlagsAtFullStake = 8 * 4 * 100;
    EXPECT_EQ(MaxPayout, nineFlagsAtFullStake);
    EXPECT_EQ(EvaluatePayout({F, F, F, F, F, F, F, F, F}, spreadOf(32)), MaxPayout);
}

} // namespace
} // namespace reelmark
