// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/LineBetColour.h"
#include "game/Game.h"
#include "tests/kit/fixtures/StakeSpread.h"

#include <gtest/gtest.h>

#include <numeric>

namespace reelmark {
namespace {

TEST(BetShow, everyStakeIsDealtOneCreditAtATimeFromPaylineOne)
{
    for (std::int16_t stake = 1; stake <= MaxStake; ++stake) {
        SCOPED_TRACE(stake);
        const LineBets bets = spreadOf(stake);
        EXPECT_EQ(std::accumulate(bets.begin(), bets.end(), 0), stake);
        for (std::size_t k = 0; k + 1 < bets.size(); ++k) {
            EXPECT_GE(bets[k], bets[k + 1]) << "lower paylines hold the larger shares";
            EXPECT_LE(bets[k] - bets.back(), 1) << "shares differ by at most one";
        }
        // Dealing the credits one by one gives the same spread.
        LineBets dealt{};
        for (int credit = 0; credit < stake; ++credit)
            ++dealt[static_cast<std::size_t>(credit % PaylineCount)];
        EXPECT_EQ(bets, dealt);
    }
}

TEST(BetShow, matchesTheKnownRows)
{
    const std::vector<std::pair<std::int16_t, LineBets>> rows = {
        {1, {1, 0, 0, 0, 0, 0, 0, 0}},  {2, {1, 1, 0, 0, 0, 0, 0, 0}},  {7, {1, 1, 1, 1, 1, 1, 1, 0}},
        {8, {1, 1, 1, 1, 1, 1, 1, 1}},  {9, {2, 1, 1, 1, 1, 1, 1, 1}},  {16, {2, 2, 2, 2, 2, 2, 2, 2}},
        {17, {3, 2, 2, 2, 2, 2, 2, 2}}, {24, {3, 3, 3, 3, 3, 3, 3, 3}}, {28, {4, 4, 4, 4, 3, 3, 3, 3}},
        {31, {4, 4, 4, 4, 4, 4, 4, 3}}, {32, {4, 4, 4, 4, 4, 4, 4, 4}},
    };
    for (const auto &[stake, expected] : rows)
        EXPECT_EQ(spreadOf(stake), expected) << "stake " << stake;
}

TEST(BetShow, aStakeOutsideOneToThirtyTwoChangesNothing)
{
    for (const std::int16_t stake : {std::int16_t{0}, std::int16_t{33}, std::int16_t{-1}}) {
        Game game;
        game.state.Line1Bet = 3;
        game.state.Line8Bet = 2;
        game.state.CreBet = stake;
        const Game before = game;
        runBetShow(game);
        EXPECT_EQ(game.state, before.state) << "stake " << stake;
        EXPECT_EQ(game.availability, before.availability) << "stake " << stake;
    }
}

TEST(BetShow, onlyAFullStakeMakesBetOneUnavailable)
{
    for (std::int16_t stake = 1; stake <= MaxStake; ++stake) {
        Game game;
        game.state.CreBet = stake;
        runBetShow(game);
        EXPECT_EQ(game.availability.Bet1, stake != MaxStake) << "stake " << stake;
    }
}

TEST(LineBetColour, givesEachLineBetItsIndicatorColour)
{
    EXPECT_EQ(LineBetColour(0).hex(), 0xC0C0C0u);
    EXPECT_EQ(LineBetColour(1).hex(), 0xFFFFFFu);
    EXPECT_EQ(LineBetColour(2).hex(), 0x80FF80u);
    EXPECT_EQ(LineBetColour(3).hex(), 0xFF0000u);
    EXPECT_EQ(LineBetColour(4).hex(), 0xFF80FFu);
}

} // namespace
} // namespace reelmark
