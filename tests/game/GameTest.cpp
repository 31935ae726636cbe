// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Game's operations: the stake and the controls in every situation, betting,
// spinning, New Game, the counters' limits, and BetShow's spread of a stake.

#include "tests/kit/fixtures/StakeSpread.h"

#include "game/Game.h"

#include <gtest/gtest.h>

#include <functional>
#include <numeric>
#include <ostream>
#include <string>
#include <vector>

namespace reelmark {
namespace {

// Drives Game through its operations and compares the counters, the control availability and the
// line bets that result. Two helpers do the set-up: one writes a total into the state and bets
// with PlaceBetOne, the other runs StartSpin and FinishSpin around a payout chosen to reach a
// wanted total. A table of situations checks stake and availability together, and later tests
// follow single operations, the counter limits and the spread of a stake. No Game is shared
// between tests. The constants here are the expected availabilities, with flags in the order Bet1,
// BetMax, Spin.
constexpr ControlAvailability Fresh{true, true, false};
constexpr ControlAvailability Building{true, false, true};
constexpr ControlAvailability FullStake{false, false, true};
// Every control off; the out-of-money test also uses it for a game where only New Game is left.
constexpr ControlAvailability Spinning{false, false, false};
constexpr ControlAvailability AfterRich{true, true, true};
// A hand ending with exactly 32 keeps its last bet, so Spin is on, but Bet Max needs 33 here.
constexpr ControlAvailability AfterExactly32{true, false, true};
// Below 32 the last bet is dropped, so there is nothing to spin; Bet 1 stays on even at a total of
// 0.
constexpr ControlAvailability AfterPoor{true, false, false};

// A hand whose stake was placed already, ending with the given total.
void playHandEndingWith(Game &game, std::int16_t totalAfter)
{
    game.StartSpin();
    // The stake has already left TotCred: a total of 25 that must end at 33 needs a payout of 8.
    const int payout = totalAfter - game.state.TotCred;
    // The wanted total may not be lower than what is left after the stake. A failed ASSERT leaves
    // only this helper; the calling test goes on.
    ASSERT_GE(payout, 0);
    game.FinishSpin(static_cast<std::int16_t>(payout));
}

// The credits are the total before betting: 200 with 7 bets leaves 193 in TotCred and 7 in CreBet.
// Writing TotCred directly does not touch the availability; the PlaceBetOne calls bring that up to
// date.
Game gameWithStake(std::int16_t credits, int betOnes)
{
    Game game;
    game.state.TotCred = credits;
    for (int i = 0; i < betOnes; ++i)
        game.PlaceBetOne();
    return game;
}

struct Situation {
    std::string name;
    // Runs inside the test, not when the table is built, so the case starts from a new Game.
    std::function<Game()> reach;
    std::int16_t creBet;
    std::int16_t lastBet;
    ControlAvailability availability;

    // GoogleTest finds this through argument-dependent lookup and prints the name instead of the
    // object's bytes.
    friend void PrintTo(const Situation &s, std::ostream *os) { *os << s.name; }
};

// Needs no set-up; it carries the parameter and provides the suite name that TEST_P and the
// instantiation must share.
class Situations : public ::testing::TestWithParam<Situation> {};

TEST_P(Situations, haveTheirStakeAndAvailability)
{
    const auto &situation = GetParam();
    const Game game = situation.reach();
    EXPECT_EQ(game.state.CreBet, situation.creBet);
    EXPECT_EQ(game.state.LastBet, situation.lastBet);
    EXPECT_EQ(game.availability, situation.availability);
}

// The last three cases sit around the limit after a hand: 33, 32 and 31 each give a different
// availability. The names become part of the test names, so they must be unique and hold no spaces
// or punctuation.
INSTANTIATE_TEST_SUITE_P(
    BetweenOperations, Situations,
    ::testing::Values(Situation{"freshGame", [] { return Game{}; }, 0, 0, Fresh},
                      Situation{"freshAfterNewGame",
                                [] {
                                    Game game = gameWithStake(200, 5);
                                    game.NewGame();
                                    return game;
                                },
                                0, 0, Fresh},
                      Situation{"stakeBeingBuilt", [] { return gameWithStake(200, 7); }, 7, 0, Building},
                      Situation{"stakeOf31", [] { return gameWithStake(200, 31); }, 31, 0, Building},
                      Situation{"fullStakeByBetMax",
                                [] {
                                    Game game;
                                    game.PlaceBetMax();
                                    return game;
                                },
                                32, 0, FullStake},
                      Situation{"fullStakeBy32BetOnes", [] { return gameWithStake(200, 32); }, 32, 0, FullStake},
                      Situation{"spinning",
                                [] {
                                    // CreBet holds the 3 credits until FinishSpin clears it, and
                                    // LastBet is still 0 because no hand has ended.
                                    Game game = gameWithStake(200, 3);
                                    game.StartSpin();
                                    return game;
                                },
                                3, 0, Spinning},
                      Situation{"afterAHandWith33",
                                [] {
                                    // 30 - 5 = 25, so the hand pays 8 and the stake of 5 becomes
                                    // LastBet.
                                    Game game = gameWithStake(30, 5);
                                    playHandEndingWith(game, 33);
                                    return game;
                                },
                                0, 5, AfterRich},
                      Situation{"afterAHandWithExactly32",
                                [] {
                                    Game game = gameWithStake(30, 5);
                                    playHandEndingWith(game, 32);
                                    return game;
                                },
                                0, 5, AfterExactly32},
                      Situation{"afterAHandWith31",
                                [] {
                                    // 40 - 9 = 31 and the payout is 0. One credit under 32,
                                    // LastBet ends at 0 instead of 9.
                                    Game game = gameWithStake(40, 9);
                                    playHandEndingWith(game, 31);
                                    return game;
                                },
                                0, 0, AfterPoor}),
    [](const auto &info) { return info.param.name; });

TEST(Betting, betMaxFromAFreshGameStakesEveryLineAtFour)
{
    Game game;
    game.PlaceBetMax();
    EXPECT_EQ(game.state.CreBet, 32);
    EXPECT_EQ(game.state.TotCred, 168);
    EXPECT_EQ(game.lineBets(), (LineBets{4, 4, 4, 4, 4, 4, 4, 4}));
    EXPECT_EQ(game.availability, FullStake);
}

// Bet 1 must still be offered before each of the 32 presses; only the last one turns it off.
TEST(Betting, thirtyTwoBetOnesReachTheSameStateAsBetMax)
{
    Game byMax;
    byMax.PlaceBetMax();
    Game byOnes;
    for (int press = 1; press <= 32; ++press) {
        ASSERT_TRUE(byOnes.availability.Bet1) << "press " << press;
        ASSERT_TRUE(byOnes.PlaceBetOne());
    }
    EXPECT_EQ(byOnes.state, byMax.state);
    EXPECT_EQ(byOnes.availability, byMax.availability);
}

TEST(Betting, oneBetOneStakesOnlyPaylineOne)
{
    Game game;
    EXPECT_TRUE(game.PlaceBetOne());
    EXPECT_EQ(game.state.CreBet, 1);
    EXPECT_EQ(game.state.TotCred, 199);
    EXPECT_EQ(game.lineBets(), (LineBets{1, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(game.availability, Building);
}

// Starts with 1 credit left and 1 staked. Reaching a total of 0 does not turn Bet 1 off; the
// refused press after it does.
TEST(Betting, theLastCreditCanBeStakedAndThenTheMoneyIsOut)
{
    Game game = gameWithStake(2, 1);
    ASSERT_TRUE(game.PlaceBetOne());
    EXPECT_EQ(game.state.TotCred, 0);
    EXPECT_TRUE(game.availability.Bet1);

    const GameState before = game.state;
    EXPECT_FALSE(game.PlaceBetOne());
    EXPECT_EQ(game.state, before) << "no counter changes when out of money";
    EXPECT_EQ(game.availability, (ControlAvailability{false, false, true})) << "the stake built can still be spun";
}

// The only credit is staked and lost, so no last bet remains to repeat and the refused press turns
// off the last control.
TEST(Betting, outOfMoneyWithNoStakeLeavesOnlyNewGame)
{
    Game game = gameWithStake(1, 1);
    playHandEndingWith(game, 0);
    EXPECT_EQ(game.availability, AfterPoor);
    EXPECT_FALSE(game.PlaceBetOne());
    EXPECT_EQ(game.availability, Spinning);
    game.NewGame();
    EXPECT_EQ(game.state.TotCred, 200);
    EXPECT_EQ(game.availability, Fresh);
}

// Ten credits are bet and nothing is won: 200 - 10 = 190. StartSpin returns true when it takes the
// last stake again, here leaving 180, and the line bets stay as they were.
TEST(Spinning, spinAloneTakesTheLastStakeAgain)
{
    Game game;
    for (int i = 0; i < 10; ++i)
        game.PlaceBetOne();
    playHandEndingWith(game, 190);
    const LineBets spread = game.lineBets();

    EXPECT_TRUE(game.StartSpin());
    EXPECT_EQ(game.state.SpinCount, 2);
    EXPECT_EQ(game.state.CreBet, 10);
    EXPECT_EQ(game.state.TotCred, 180);
    EXPECT_EQ(game.lineBets(), spread);
    EXPECT_EQ(game.availability, Spinning);
}

// StartSpin returns false when a stake is already placed, and LastBet stays out of play. It
// changes from 32 to 1 when the hand finishes.
TEST(Spinning, aNewStakeAfterAHandStartsFromOneAndReplacesTheLastBet)
{
    Game game;
    game.PlaceBetMax();
    playHandEndingWith(game, 168);
    ASSERT_EQ(game.state.LastBet, 32);

    game.PlaceBetOne();
    EXPECT_EQ(game.state.CreBet, 1);
    EXPECT_FALSE(game.StartSpin()) << "the new stake is played, not the last one";
    EXPECT_EQ(game.state.CreBet, 1);
    game.FinishSpin(0);
    EXPECT_EQ(game.state.LastBet, 1);
}

TEST(Spinning, finishSpinCreditsThePayoutAndClearsTheStake)
{
    Game game;
    game.PlaceBetMax();
    game.StartSpin();
    game.FinishSpin(3200);
    EXPECT_EQ(game.state.TotCred, 168 + 3200);
    EXPECT_EQ(game.state.CreBet, 0);
    EXPECT_EQ(game.state.LastBet, 32);
    EXPECT_EQ(game.availability, AfterRich);
}

// NewGame resets the counters but not the line bets, so the spread of 12, four lines at 2 and four
// at 1, is still there afterwards.
TEST(NewGame, dropsAStakeBeingBuiltButKeepsTheLineBets)
{
    Game game = gameWithStake(200, 12);
    const LineBets spread = game.lineBets();
    game.NewGame();
    EXPECT_EQ(game.state.TotCred, 200);
    EXPECT_EQ(game.state.CreBet, 0);
    EXPECT_EQ(game.state.LastBet, 0);
    EXPECT_EQ(game.state.SpinCount, 0);
    EXPECT_EQ(game.lineBets(), spread);
    EXPECT_EQ(game.availability, Fresh);

    const Game once = game;
    game.NewGame();
    EXPECT_EQ(game.state, once.state) << "twice is the same as once";
}

// 32000 - 32 + 3200 = 35168, more than a signed 16-bit counter can hold, so the total must stop at
// CounterLimit. SpinCount starts at the limit and must stay there.
TEST(Counters, aFullMeterStaysFullInsteadOfWrapping)
{
    Game game;
    game.state.TotCred = 32000;
    game.state.SpinCount = CounterLimit;
    game.PlaceBetMax();
    game.StartSpin();
    EXPECT_EQ(game.state.SpinCount, CounterLimit);
    game.FinishSpin(3200);
    EXPECT_EQ(game.state.TotCred, CounterLimit);
    EXPECT_EQ(game.availability, AfterRich);

    // Below the limit the counters still count exactly.
    Game exact;
    // 32000 - 32 + 735 = 32703, and the spin count goes from 32765 to 32766; neither is clamped.
    exact.state.TotCred = 32000;
    exact.state.SpinCount = 32765;
    exact.PlaceBetMax();
    exact.StartSpin();
    exact.FinishSpin(735);
    EXPECT_EQ(exact.state.SpinCount, 32766);
    EXPECT_EQ(exact.state.TotCred, 32703);
}

TEST(BetShow, everyStakeIsDealtOneCreditAtATimeFromPaylineOne)
{
    for (std::int16_t stake = 1; stake <= MaxStake; ++stake) {
        SCOPED_TRACE(stake);
        const LineBets bets = spreadOf(stake);
        EXPECT_EQ(std::accumulate(bets.begin(), bets.end(), 0), stake);
        // Shares that never rise, differ by at most one and add up to the stake leave just one
        // possible spread. The bound k + 1 keeps the last comparison between paylines 7 and 8.
        for (std::size_t k = 0; k + 1 < bets.size(); ++k) {
            EXPECT_GE(bets[k], bets[k + 1]) << "lower paylines hold the larger shares";
            EXPECT_LE(bets[k] - bets.back(), 1) << "shares differ by at most one";
        }
        // Dealing the credits one by one gives the same spread.
        LineBets dealt{};
        // The remainder wraps after the eighth payline: credit 8, the ninth dealt, goes to payline
        // 1 again.
        for (int credit = 0; credit < stake; ++credit)
            ++dealt[static_cast<std::size_t>(credit % PaylineCount)];
        EXPECT_EQ(bets, dealt);
    }
}

// Literal rows that do not depend on any dealing rule in the test. For example, 28 = 8 * 3 + 4, so
// four lines hold 4 and four hold 3.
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
        // Line bets that are not zero and fit none of the stakes tried, so clearing or dealing
        // them again would show.
        game.state.Line1Bet = 3;
        game.state.Line8Bet = 2;
        game.state.CreBet = stake;
        const Game before = game;
        runBetShow(game);
        EXPECT_EQ(game.state, before.state) << "stake " << stake;
        EXPECT_EQ(game.availability, before.availability) << "stake " << stake;
    }
}

// The stake is written straight into the state, so the result comes from the spread step alone:
// Bet 1 stays available from 1 to 31 and goes off at 32.
TEST(BetShow, onlyAFullStakeMakesBetOneUnavailable)
{
    for (std::int16_t stake = 1; stake <= MaxStake; ++stake) {
        Game game;
        game.state.CreBet = stake;
        runBetShow(game);
        EXPECT_EQ(game.availability.Bet1, stake != MaxStake) << "stake " << stake;
    }
}

} // namespace
} // namespace reelmark
