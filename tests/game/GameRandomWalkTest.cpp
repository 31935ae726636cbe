// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Game under long random runs of the player's operations: every invariant of
// the counters holds between any two, and the credits add up.

#include "game/Game.h"
#include "game/HeadlessSpin.h"
#include "game/PayRules.h"

#include <gtest/gtest.h>

#include <numeric>
#include <random>
#include <vector>

namespace reelmark {
namespace {

enum class Action { BetOne, BetMax, Spin, NewGame };

// What must hold between any two operations, whatever the player did.
void expectInvariants(const Game &game, int lastSpreadStake, int step)
{
    const auto &s = game.state;
    const auto &a = game.availability;
    SCOPED_TRACE(testing::Message() << "step " << step);
    ASSERT_GE(s.CreBet, 0);
    ASSERT_LE(s.CreBet, MaxStake);
    ASSERT_GE(s.TotCred, 0);
    ASSERT_GE(s.LastBet, 0);
    ASSERT_LE(s.LastBet, MaxStake);
    ASSERT_GE(s.SpinCount, 0);
    const LineBets bets = game.lineBets();
    for (const auto bet : bets) {
        ASSERT_GE(bet, 0);
        ASSERT_LE(bet, MaxLineBet);
    }
    ASSERT_EQ(std::accumulate(bets.begin(), bets.end(), 0), lastSpreadStake);
    if (a.Spin) {
        ASSERT_TRUE(s.CreBet > 0 || s.LastBet > 0) << "every spin stakes at least one credit";
    }
    if (a.Spin && s.CreBet == 0) {
        ASSERT_GE(s.TotCred, s.LastBet) << "a repeated stake is covered";
    }
    if (a.BetMax) {
        ASSERT_TRUE(s.CreBet == 0 && (s.TotCred >= 33 || s.TotCred == StartingCredits));
    }
    if (a.Bet1) {
        ASSERT_LT(s.CreBet, MaxStake);
    }
}

TEST(RandomWalk, legalActionsKeepEveryInvariantAndTheCreditsAddUp)
{
    std::mt19937 chooser(314159);
    ClockSeededRandom random(271828);
    Game game;
    int lastSpreadStake = 0;
    // The player's own record of the stake: credits bet since the last hand,
    // and what the last hand staked (a spin with no new bet stakes it again).
    int betSinceHand = 0;
    int lastHandStake = 0;
    int hands = 0;
    int wins = 0;
    int outOfMoney = 0;
    int newGames = 0;

    for (int step = 0; step < 50000; ++step) {
        std::vector<Action> legal;
        if (game.availability.Bet1)
            legal.push_back(Action::BetOne);
        if (game.availability.BetMax)
            legal.push_back(Action::BetMax);
        if (game.availability.Spin) {
            legal.push_back(Action::Spin);
            legal.push_back(Action::Spin);
        }
        // New Game now and then, and always when nothing else is possible.
        if (legal.empty() || chooser() % 500 == 0)
            legal.push_back(Action::NewGame);
        const Action action = legal[chooser() % legal.size()];

        const int bank = game.state.TotCred + game.state.CreBet;
        switch (action) {
        case Action::BetOne:
            if (game.PlaceBetOne()) {
                ++betSinceHand;
                lastSpreadStake = betSinceHand;
            } else {
                ++outOfMoney;
            }
            ASSERT_EQ(game.state.TotCred + game.state.CreBet, bank);
            break;
        case Action::BetMax:
            game.PlaceBetMax();
            betSinceHand = MaxStake;
            lastSpreadStake = MaxStake;
            ASSERT_EQ(game.state.TotCred + game.state.CreBet, bank);
            break;
        case Action::Spin: {
            const int stake = betSinceHand > 0 ? betSinceHand : lastHandStake;
            ASSERT_GT(stake, 0) << "Spin offered with nothing to stake";
            lastSpreadStake = stake;
            lastHandStake = stake;
            betSinceHand = 0;
            const SpinResult result = HeadlessSpin(game, random);
            ASSERT_GE(result.Payout, 0);
            ASSERT_LE(result.Payout, MaxPayout);
            ASSERT_EQ(game.state.CreBet, 0);
            ASSERT_EQ(game.state.TotCred, std::min(bank - stake + result.Payout, int{CounterLimit}));
            ++hands;
            wins += result.Payout > 0;
            break;
        }
        case Action::NewGame:
            game.NewGame();
            betSinceHand = 0;
            lastHandStake = 0;
            ++newGames;
            ASSERT_EQ(game.state.TotCred, StartingCredits);
            break;
        }
        expectInvariants(game, lastSpreadStake, step);
        if (testing::Test::HasFatalFailure())
            return;
    }
    // The walk went through the interesting places, not just one corner.
    EXPECT_GT(hands, 10000);
    EXPECT_GT(wins, 1000);
    EXPECT_GT(outOfMoney, 0);
    EXPECT_GT(newGames, 10);
}

} // namespace
} // namespace reelmark
