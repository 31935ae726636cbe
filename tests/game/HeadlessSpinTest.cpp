// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// A hand played by HeadlessSpin, and a whole game played with it and no window.

#include "tests/kit/fakes/FakeRandom.h"

#include "game/Game.h"
#include "game/HeadlessSpin.h"
#include "game/PayRules.h"

#include <gtest/gtest.h>

namespace reelmark {
namespace {

constexpr ControlAvailability Fresh{true, true, false};

TEST(HeadlessSpin, drawsNineSymbolsAndPaysThemThroughTheRules)
{
    Game game;
    game.PlaceBetMax();
    CallLog log;
    FixedRandom random(0.0, log); // every symbol a Flag
    const SpinResult result = HeadlessSpin(game, random);
    EXPECT_EQ(countOf(log, "random.draw"), 9u);
    for (const SymbolId cell : result.Cells)
        EXPECT_EQ(cell, SymbolId::Flag);
    EXPECT_EQ(result.Payout, 3200);
    EXPECT_EQ(game.state.TotCred, 168 + 3200);
}

TEST(WholeGame, canBePlayedWithoutAWindow)
{
    ClockSeededRandom random(99);
    Game game;

    game.PlaceBetMax();
    SpinResult result = HeadlessSpin(game, random);
    EXPECT_EQ(result.Payout, EvaluatePayout(result.Cells, LineBets{4, 4, 4, 4, 4, 4, 4, 4}));
    EXPECT_EQ(game.state.TotCred, 168 + result.Payout);
    ASSERT_TRUE(game.availability.Spin);

    // The same stake again by "Spin" alone.
    const std::int16_t before = game.state.TotCred;
    result = HeadlessSpin(game, random);
    EXPECT_EQ(game.state.TotCred, before - 32 + result.Payout);
    EXPECT_EQ(game.state.SpinCount, 2);

    // A smaller stake by "Bet 1".
    for (int i = 0; i < 3; ++i)
        game.PlaceBetOne();
    const std::int16_t beforeSmall = game.state.TotCred;
    result = HeadlessSpin(game, random);
    EXPECT_EQ(result.Payout, EvaluatePayout(result.Cells, LineBets{1, 1, 1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(game.state.TotCred, beforeSmall + result.Payout);
    EXPECT_EQ(game.state.LastBet, game.state.TotCred >= 32 ? 3 : 0);

    game.NewGame();
    EXPECT_EQ(game.state.TotCred, 200);
    EXPECT_EQ(game.state.SpinCount, 0);
    EXPECT_EQ(game.availability, Fresh);
}

} // namespace
} // namespace reelmark
