// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/kit/fakes/CallLog.h"
#include "tests/kit/fakes/FakeClock.h"
#include "tests/kit/fakes/FakeInputBlocker.h"
#include "tests/kit/fakes/FakeRandom.h"
#include "tests/kit/fakes/FakeWinSound.h"
#include "tests/kit/fakes/RecordingDisplay.h"

#include "game/Game.h"
#include "game/PayRules.h"
#include "ui/hand/SpinSequence.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <iterator>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

using namespace std::chrono_literals;

namespace reelmark::test {
namespace {

// Pays nothing at any stake: no three of a kind, no Cherries opening a payline.
constexpr CellSymbols LosingGrid = {SymbolId::Flag,  SymbolId::Target, SymbolId::Globe,
                                    SymbolId::Bell,  SymbolId::Flag,   SymbolId::Target,
                                    SymbolId::Globe, SymbolId::Bell,   SymbolId::Firecracker};

// The losing grid with Cherries in cell 1: payline 1 pays twice its line bet.
constexpr CellSymbols CherryGrid = {SymbolId::Cherries, SymbolId::Target, SymbolId::Globe,
                                    SymbolId::Bell,     SymbolId::Flag,   SymbolId::Target,
                                    SymbolId::Globe,    SymbolId::Bell,   SymbolId::Firecracker};

constexpr int DrawsPerHand = 684;
constexpr int FramesPerHand = 135;
constexpr int CreditsShowingsInAnimation = 76;

// The draw (counted from 0) that gives a cell its final symbol: it follows the
// frames of phases 1 to cell, each drawing for the cells still moving, and the
// final draws of the cells before it.
int finalDrawOf(int cell)
{
    int draws = 0;
    for (int phase = 1; phase <= cell; ++phase)
        draws += FramesPerPhase * (CellCount + 1 - phase);
    return draws + cell - 1;
}

// A game, a window and a sound made of fakes around one spin sequence. Draws
// give the final symbols of `finals` and varied flashing symbols otherwise.
struct Table {
    CallLog log;
    Game game;
    RecordingDisplay display{log};
    CellSymbols finals = LosingGrid;
    ScriptedRandom random{[this](int draw) { return valueFor(draw); }, logDraws(log)};
    FakeWinSound sound{log};
    FakeClock clock{log};
    FakeInputBlocker input{log};
    bool quitRequested = false;
    SpinSequence sequence{
        {game, display, random, sound, clock, input}, [this] { return quitRequested; }, "/usr/share/reelmark/win.wav"};

    double valueFor(int draw) const
    {
        const int handDraw = draw % DrawsPerHand;
        for (int cell = 1; cell <= CellCount; ++cell) {
            if (handDraw == finalDrawOf(cell))
                return valueOf(symbolAt(finals, cell));
        }
        return valueOf(AllSymbols[static_cast<std::size_t>((handDraw * 5 + handDraw / 9) % SymbolCount)]);
    }

    void betOne(int times)
    {
        for (int i = 0; i < times; ++i)
            ASSERT_TRUE(game.PlaceBetOne());
    }

    // A whole hand by the rules alone, so the next one can take the stake again.
    void playLosingHandAfterBetOne(int times)
    {
        betOne(times);
        sequence.playHand();
        ASSERT_EQ(game.availability.Spin, true);
        log.clear();
        display.cellsAtRest.clear();
        display.handEnds.clear();
        random.draws = 0;
    }
};

enum class HandCase { AfterBetMaxLosing, AfterBetMaxWinning, StakeTakenAgain, SoundMissing };

void prepare(Table &table, HandCase handCase)
{
    switch (handCase) {
    case HandCase::AfterBetMaxLosing: table.game.PlaceBetMax(); break;
    case HandCase::AfterBetMaxWinning:
        table.finals = CherryGrid;
        table.game.PlaceBetMax();
        break;
    case HandCase::StakeTakenAgain: table.playLosingHandAfterBetOne(5); break;
    case HandCase::SoundMissing:
        table.sound.loadSucceeds = false;
        table.finals = CherryGrid;
        table.game.PlaceBetMax();
        break;
    }
}

// The animation as the stop phases lay it out: per frame the credits showings
// ("credits"), the draws ("draw"), the pause ("pause") and the pictures of
// cells k..9 ("cell <n>"), then the final draw and picture of cell k.
struct PhaseRow {
    bool creditsBeforeDraws;
    std::vector<int> creditsBeforeCells;
    bool creditsAfterStop;
};
const std::array<PhaseRow, CellCount> PhaseRows = {{
    {true, {7, 9}, true},
    {false, {3, 7}, false},
    {false, {}, false},
    {false, {}, false},
    {false, {}, false},
    {false, {}, false},
    {false, {}, false},
    {false, {}, false},
    {false, {}, false},
}};

std::vector<std::string> expectedAnimationTokens()
{
    std::vector<std::string> tokens;
    for (int phase = 1; phase <= CellCount; ++phase) {
        const PhaseRow &row = PhaseRows[static_cast<std::size_t>(phase - 1)];
        for (int frame = 0; frame < FramesPerPhase; ++frame) {
            if (row.creditsBeforeDraws)
                tokens.push_back("credits");
            for (int cell = phase; cell <= CellCount; ++cell)
                tokens.push_back("draw");
            tokens.push_back("pause");
            for (int cell = phase; cell <= CellCount; ++cell) {
                if (std::find(row.creditsBeforeCells.begin(), row.creditsBeforeCells.end(), cell) !=
                    row.creditsBeforeCells.end())
                    tokens.push_back("credits");
                tokens.push_back("cell " + std::to_string(cell));
            }
        }
        tokens.push_back("draw");
        tokens.push_back("cell " + std::to_string(phase));
        if (row.creditsAfterStop)
            tokens.push_back("credits");
    }
    return tokens;
}

std::string lastWord(const std::string &entry)
{
    return entry.substr(entry.rfind(' ') + 1);
}

// An entry as the animation's layout above names it.
std::string tokenOf(const std::string &entry)
{
    const std::string_view operation = operationOf(entry);
    if (operation == "display.credits")
        return "credits";
    if (operation == "random.draw")
        return "draw";
    if (operation == "clock.sleep")
        return "pause";
    if (operation == "display.cell") { // "display.cell <n> <symbol>" gives "cell <n>"
        const std::size_t from = entry.find("cell");
        return entry.substr(from, entry.rfind(' ') - from);
    }
    return entry;
}

// From the credits showing that opens frame 1 of phase 1 to cell 9's final picture.
std::pair<std::size_t, std::size_t> animationSpan(const CallLog &log)
{
    const std::size_t firstDraw = indexOf(log, "random.draw");
    std::size_t lastPicture = 0;
    for (std::size_t i = 0; i < log.size(); ++i) {
        if (operationOf(log[i]) == "display.cell")
            lastPicture = i;
    }
    return {firstDraw - 1, lastPicture + 1};
}

CallLog tail(const CallLog &log, std::size_t from)
{
    return CallLog(log.begin() + static_cast<std::ptrdiff_t>(from), log.end());
}

std::string credits(int shown)
{
    return "display.credits " + std::to_string(shown);
}

std::string button(const std::string &which, bool enabled)
{
    return "display.button " + which + (enabled ? " on" : " off");
}

std::string pauseUntil(long long microseconds)
{
    return "clock.sleep until " + std::to_string(microseconds) + " us";
}

std::string symbolWord(const CellSymbols &cells, int cell)
{
    return std::string(symbolName(symbolAt(cells, cell)));
}

// The entries in one line, split by bars: a failure prints both logs whole.
std::string lines(const CallLog &log)
{
    std::string all;
    for (const std::string &entry : log)
        all += (all.empty() ? "" : " | ") + entry;
    return all;
}

void compareEntries(const CallLog &actual, const CallLog &expected)
{
    ASSERT_EQ(lines(actual), lines(expected));
}

std::array<int, CellCount> numbersOf(const CellSymbols &cells)
{
    std::array<int, CellCount> numbers{};
    for (std::size_t i = 0; i < cells.size(); ++i)
        numbers[i] = symbolNumber(cells[i]);
    return numbers;
}

// A length as the README gives it to the player, "about" so much: the figure
// holds to its last digit, so "about two seconds" is 1.5 to 2.5 s and "about
// 0.4 s" is 0.35 to 0.45 s.
struct About {
    double seconds;
    double lastDigit;

    bool holds(double measured) const
    {
        return measured >= seconds - lastDigit / 2 && measured <= seconds + lastDigit / 2;
    }
};

// The time on the fake clock at each log entry, in seconds from the first:
// it moves only with a pause, which ends at its deadline.
std::vector<double> clockTimes(const CallLog &log, FakeClock::TimePoint start)
{
    std::vector<double> times;
    double now = 0;
    const double startUs = static_cast<double>(FakeClock::sinceEpochUs(start));
    for (const std::string &entry : log) {
        if (operationOf(entry) == "clock.sleep") // "clock.sleep until <deadline> us"
            now = std::max(now, (std::stod(entry.substr(std::string("clock.sleep until ").size())) - startUs) / 1e6);
        times.push_back(now);
    }
    return times;
}

// The log without the cells' pictures: everything else the hand does, in order.
CallLog withoutPictures(const CallLog &log)
{
    CallLog rest;
    std::ranges::copy_if(log, std::back_inserter(rest),
                         [](const std::string &entry) { return operationOf(entry) != "display.cell"; });
    return rest;
}

// Where in the hand a cell came to rest: after how many draws and frame
// pauses (the pause of a stake taken again comes before the first draw).
struct RestPoint {
    int cell;
    SymbolId symbol;
    std::size_t drawsBefore;
    std::size_t pausesBefore;
    bool operator==(const RestPoint &) const = default;

    friend void PrintTo(const RestPoint &point, std::ostream *os)
    {
        *os << "cell " << point.cell << " " << symbolName(point.symbol) << " after " << point.drawsBefore
            << " draws and " << point.pausesBefore << " pauses";
    }
};

std::vector<RestPoint> restPoints(const Table &table)
{
    std::vector<RestPoint> points;
    const auto firstDraw = static_cast<std::ptrdiff_t>(indexOf(table.log, "random.draw"));
    for (const RecordingDisplay::CellRest &rest : table.display.cellsAtRest) {
        const CallLog animation(table.log.begin() + firstDraw,
                                table.log.begin() + static_cast<std::ptrdiff_t>(rest.logSize));
        points.push_back(
            {rest.cell, rest.symbol, countOf(animation, "random.draw"), countOf(animation, "clock.sleep")});
    }
    return points;
}

// The pictures one hand gives its cells: a new one in every frame, or, with
// the cells still, one blank each and then each final symbol.
std::size_t picturesPerHand(bool stillCells)
{
    return stillCells ? std::size_t{2 * CellCount} : std::size_t{DrawsPerHand};
}

// A row of a table of cases below: its name, which the test's name ends
// with, and its columns.
template <typename... Columns>
struct Row {
    std::string name;
    std::tuple<Columns...> columns;

    friend void PrintTo(const Row &row, std::ostream *os) { *os << row.name; }
};

class Hands : public ::testing::TestWithParam<Row<HandCase>> {};

const std::vector<Row<HandCase>> HandsRows = {
    {"after Bet Max, pays nothing", {HandCase::AfterBetMaxLosing}},
    {"after Bet Max, wins", {HandCase::AfterBetMaxWinning}},
    {"Spin alone takes the stake again", {HandCase::StakeTakenAgain}},
    {"win sound missing", {HandCase::SoundMissing}},
};

TEST_P(Hands, everyHandDrawsAndPaintsInThePhasesOrder)
{
    const auto [handCase] = GetParam().columns;
    Table table;
    prepare(table, handCase);
    int phase = 1;
    bool inputAlwaysBlocked = true;
    table.display.onSymbol = [&](int cell) {
        ASSERT_GE(cell, phase) << "cell " << cell << " changed in phase " << phase;
        inputAlwaysBlocked = inputAlwaysBlocked && table.input.blocking;
    };
    // The phase moves on once its cell shows its final symbol: after its last draw.
    table.display.onSymbol = [&, check = table.display.onSymbol](int cell) {
        check(cell);
        if (table.random.draws == finalDrawOf(phase) + 1)
            ++phase;
    };

    table.sequence.playHand();

    const CallLog &log = table.log;
    ASSERT_EQ(countOf(log, "random.draw"), std::size_t{DrawsPerHand});
    ASSERT_EQ(countOf(log, "display.cell"), std::size_t{DrawsPerHand});
    ASSERT_EQ(phase, CellCount + 1);
    ASSERT_TRUE(inputAlwaysBlocked);

    const auto [begin, end] = animationSpan(log);
    std::vector<std::string> tokens;
    for (std::size_t i = begin; i < end; ++i)
        tokens.push_back(tokenOf(log[i]));
    ASSERT_EQ(std::ranges::count(tokens, "credits"), CreditsShowingsInAnimation);
    ASSERT_EQ(std::ranges::count(tokens, "pause"), FramesPerHand);
    ASSERT_EQ(tokens, expectedAnimationTokens());

    // Every picture is the symbol of its own draw: each frame's draws are
    // shown in the order they were made, and so is each final draw.
    std::deque<std::string> drawn;
    for (std::size_t i = begin; i < end; ++i) {
        if (operationOf(log[i]) == "random.draw")
            drawn.push_back(lastWord(log[i]));
        if (operationOf(log[i]) == "display.cell") {
            ASSERT_FALSE(drawn.empty());
            ASSERT_EQ(lastWord(log[i]), drawn.front());
            drawn.pop_front();
        }
    }
    ASSERT_TRUE(drawn.empty());

    const std::int16_t shownCredits = table.game.state.TotCred;
    const std::int16_t payout = EvaluatePayout(table.finals, table.game.lineBets());
    for (std::size_t i = begin; i < end; ++i) {
        if (operationOf(log[i]) == "display.credits") {
            ASSERT_EQ(log[i], credits(shownCredits - payout));
        }
    }
    ASSERT_EQ(table.display.cells, numbersOf(table.finals));
    ASSERT_EQ(indexOf(log, "random.draw", end), log.size());
    ASSERT_EQ(table.display.winnings, payout);
}

INSTANTIATE_TEST_SUITE_P(SpinSequence, Hands, ::testing::ValuesIn(HandsRows));

TEST(SpinSequence, handAfterBetMaxMovesTheGridAfterOneFramePause)
{
    Table table;
    table.game.PlaceBetMax();
    table.sequence.playHand();

    const CallLog &log = table.log;
    compareEntries(CallLog(log.begin(), log.begin() + 7), {
                                                              "sound.load /usr/share/reelmark/win.wav",
                                                              "input.block",
                                                              "display.spins 1",
                                                              button("Spin", false),
                                                              button("Bet1", false),
                                                              button("BetMax", false),
                                                              credits(168),
                                                          });
    ASSERT_EQ(table.sound.loadedPaths, std::vector<std::string>{"/usr/share/reelmark/win.wav"});
    const std::size_t firstPause = indexOf(log, "clock.sleep");
    ASSERT_LT(firstPause, indexOf(log, "display.cell"));
    ASSERT_EQ(log[firstPause], pauseUntil(std::chrono::duration_cast<std::chrono::microseconds>(FramePause).count()));
    ASSERT_EQ(countOf(log, "clock.sleep"), std::size_t{FramesPerHand});
    ASSERT_EQ(countOf(log, "display.indicator"), 0u);
    ASSERT_EQ(countOf(log, "display.bet"), 0u);
}

TEST(SpinSequence, spinAloneShowsTheCreditsDropAndIndicatorsButNotTheBet)
{
    Table table;
    table.playLosingHandAfterBetOne(5);
    ASSERT_EQ(table.game.state.TotCred, 195);
    ASSERT_TRUE(table.game.availability.Spin);
    const long long handStart = FakeClock::sinceEpochUs(table.clock.now());

    table.sequence.playHand();

    const CallLog &log = table.log;
    const std::size_t afterButtons = indexOf(log, "display.spins") + 4;
    const std::size_t animation = animationSpan(log).first;
    const CallLog stepFour(log.begin() + static_cast<std::ptrdiff_t>(afterButtons),
                           log.begin() + static_cast<std::ptrdiff_t>(animation));
    const long long pauseEnd =
        handStart + std::chrono::duration_cast<std::chrono::microseconds>(RepeatBetPause).count();
    // Five line bets of 1 (white), three of 0 (light grey).
    compareEntries(stepFour, {
                                 credits(190),
                                 pauseUntil(pauseEnd),
                                 credits(190),
                                 "display.indicator 1 #FFFFFF",
                                 "display.indicator 2 #FFFFFF",
                                 "display.indicator 3 #FFFFFF",
                                 "display.indicator 4 #FFFFFF",
                                 "display.indicator 5 #FFFFFF",
                                 "display.indicator 6 #C0C0C0",
                                 "display.indicator 7 #C0C0C0",
                                 "display.indicator 8 #C0C0C0",
                                 credits(190),
                                 credits(190),
                             });
    ASSERT_EQ(log[afterButtons - 4], "display.spins 2");
    ASSERT_EQ(countOf(log, "display.bet"), 0u);
    // The animation is paced from the end of the stake's pause.
    const long long firstFrameEnd =
        pauseEnd + std::chrono::duration_cast<std::chrono::microseconds>(FramePause).count();
    ASSERT_EQ(log[indexOf(log, "clock.sleep", animation)], pauseUntil(firstFrameEnd));
    ASSERT_EQ(table.game.state.LastBet, 5);
}

class LosingHands : public ::testing::TestWithParam<Row<int, bool, bool, bool>> {};

const std::vector<Row<int, bool, bool, bool>> LosingHandsRows = {
    {"more than 32 left", {200, true, true, true}},
    {"exactly 32 left", {64, true, true, false}},
    {"fewer than 32 left", {40, false, true, false}},
};

TEST_P(LosingHands, handThatPaysNothingShowsZeroAndSetsTheButtonsAtOnce)
{
    const auto [creditsBeforeBetMax, spin, bet1, betMax] = GetParam().columns;
    Table table;
    table.game.state.TotCred = static_cast<std::int16_t>(creditsBeforeBetMax);
    table.game.PlaceBetMax();

    table.sequence.playHand();

    const CallLog &log = table.log;
    compareEntries(tail(log, animationSpan(log).second), {
                                                             "display.winnings 0",
                                                             "display.winningsVisible yes",
                                                             "input.unblock",
                                                             button("Spin", spin),
                                                             button("Bet1", bet1),
                                                             button("BetMax", betMax),
                                                         });
    ASSERT_EQ(countOf(log, "sound.play"), 0u);
    ASSERT_EQ(table.display.credits, creditsBeforeBetMax - MaxStake);
}

INSTANTIATE_TEST_SUITE_P(SpinSequence, LosingHands, ::testing::ValuesIn(LosingHandsRows));

TEST(SpinSequence, winningHandShowsCreditsAndWinningsBeforeTheSound)
{
    Table table;
    table.finals = CherryGrid;
    table.game.PlaceBetMax();
    std::map<GameButton, bool> buttonsDuringSound;
    bool blockedDuringSound = true;
    table.sound.duringPlay = [&] {
        buttonsDuringSound = table.display.buttons;
        blockedDuringSound = table.input.blocking;
    };

    table.sequence.playHand();

    const CallLog &log = table.log;
    const std::int16_t payout = 2 * MaxLineBet;
    compareEntries(tail(log, animationSpan(log).second), {
                                                             credits(168 + payout),
                                                             "display.winnings " + std::to_string(payout),
                                                             "display.winningsVisible yes",
                                                             "input.unblock",
                                                             "sound.play",
                                                             button("Spin", true),
                                                             button("Bet1", true),
                                                             button("BetMax", true),
                                                         });
    const std::map<GameButton, bool> allDisabled = {
        {GameButton::Bet1, false}, {GameButton::BetMax, false}, {GameButton::Spin, false}};
    ASSERT_EQ(buttonsDuringSound, allDisabled);
    ASSERT_FALSE(blockedDuringSound);
    ASSERT_EQ(table.game.state.TotCred, 168 + payout);
}

class WinningsShown : public ::testing::TestWithParam<Row<bool>> {};

const std::vector<Row<bool>> WinningsShownRows = {
    {"first hand: hidden until the payout", {true}},
    {"later hand: the last payout stays shown", {false}},
};

TEST_P(WinningsShown, winningsStayAsTheyWereDuringTheAnimation)
{
    const auto [firstHand] = GetParam().columns;
    Table table;
    if (!firstHand)
        table.playLosingHandAfterBetOne(8);
    table.finals = CherryGrid;
    table.game.PlaceBetOne();
    int changesSeenHidden = 0;
    int changesSeenShown = 0;
    table.display.onSymbol = [&](int) { ++(table.display.winningsVisible ? changesSeenShown : changesSeenHidden); };

    table.sequence.playHand();

    ASSERT_EQ(changesSeenHidden, firstHand ? DrawsPerHand : 0);
    ASSERT_EQ(changesSeenShown, firstHand ? 0 : DrawsPerHand);
    const auto [begin, end] = animationSpan(table.log);
    for (std::size_t i = 0; i < end; ++i) {
        ASSERT_NE(operationOf(table.log[i]), "display.winnings");
        ASSERT_NE(operationOf(table.log[i]), "display.winningsVisible");
    }
    ASSERT_TRUE(table.display.winningsVisible);
    ASSERT_EQ(table.display.winnings, 2);
}

INSTANTIATE_TEST_SUITE_P(SpinSequence, WinningsShown, ::testing::ValuesIn(WinningsShownRows));

TEST(SpinSequence, missingSoundIsReportedFirstAndTheHandStillPlays)
{
    Table table;
    table.sound.loadSucceeds = false;
    table.finals = CherryGrid;
    table.game.PlaceBetMax();

    table.sequence.playHand();

    const CallLog &log = table.log;
    ASSERT_EQ(log.front(), "sound.load /usr/share/reelmark/win.wav failed");
    ASSERT_EQ(countOf(log, "display.cell"), std::size_t{DrawsPerHand});
    ASSERT_EQ(countOf(log, "sound.play"), 1u);
    ASSERT_LT(indexOf(log, "display.winnings"), indexOf(log, "sound.play"));
    ASSERT_EQ(operationOf(log.back()), "display.button");
}

TEST(SpinSequence, quitDuringTheWinSoundEndsTheHandThere)
{
    Table table;
    table.finals = CherryGrid;
    table.game.PlaceBetMax();
    table.sound.duringPlay = [&] { table.quitRequested = true; };

    table.sequence.playHand();

    ASSERT_EQ(table.log.back(), "sound.play");
    ASSERT_FALSE(table.sequence.isPlaying());
    ASSERT_TRUE(table.display.handEnds.empty());
}

class PayoutsSounding : public ::testing::TestWithParam<Row<HandCase, int>> {};

const std::vector<Row<HandCase, int>> PayoutsSoundingRows = {
    {"a win", {HandCase::AfterBetMaxWinning, 2 * MaxLineBet}},
    {"no win", {HandCase::AfterBetMaxLosing, 0}},
};

// The window's commands run only inside the win sound; there they learn the
// hand's payout, before the hand has told it.
TEST_P(PayoutsSounding, thePayoutIsKnownAsSoundingOnlyWhileTheWinSoundPlays)
{
    const auto [handCase, payout] = GetParam().columns;
    Table table;
    prepare(table, handCase);
    std::vector<std::optional<std::int16_t>> seenInTheAnimation;
    std::optional<std::int16_t> seenInTheSound;
    table.clock.duringSleep = [&](int) { seenInTheAnimation.push_back(table.sequence.payoutWhileSounding()); };
    table.sound.duringPlay = [&] {
        seenInTheSound = table.sequence.payoutWhileSounding();
        ASSERT_TRUE(table.display.handEnds.empty());
    };

    table.sequence.playHand();

    ASSERT_EQ(seenInTheAnimation.size(), std::size_t{FramesPerHand});
    ASSERT_TRUE(std::ranges::none_of(seenInTheAnimation, [](const auto &seen) { return seen.has_value(); }));
    ASSERT_EQ(seenInTheSound.has_value(), payout > 0);
    if (payout > 0) {
        ASSERT_EQ(*seenInTheSound, payout);
    }
    ASSERT_FALSE(table.sequence.payoutWhileSounding().has_value());
}

INSTANTIATE_TEST_SUITE_P(SpinSequence, PayoutsSounding, ::testing::ValuesIn(PayoutsSoundingRows));

class HandEnds : public ::testing::TestWithParam<Row<HandCase, int>> {};

const std::vector<Row<HandCase, int>> HandEndsRows = {
    {"after Bet Max, pays nothing", {HandCase::AfterBetMaxLosing, 0}},
    {"after Bet Max, wins", {HandCase::AfterBetMaxWinning, 2 * MaxLineBet}},
    {"Spin alone takes the stake again", {HandCase::StakeTakenAgain, 0}},
};

TEST_P(HandEnds, cellsComeToRestOnceEachAndTheHandEndsOnceAfterItsButtons)
{
    const auto [handCase, payout] = GetParam().columns;
    Table table;
    prepare(table, handCase);

    table.sequence.playHand();

    const CallLog &log = table.log;
    const auto &rested = table.display.cellsAtRest;
    ASSERT_EQ(rested.size(), std::size_t{CellCount});
    for (int cell = 1; cell <= CellCount; ++cell) {
        const RecordingDisplay::CellRest &rest = rested[static_cast<std::size_t>(cell - 1)];
        ASSERT_EQ(rest.cell, cell);
        ASSERT_EQ(rest.symbol, symbolAt(table.finals, cell));
        // Right after the cell's final picture, before anything else is drawn.
        const std::string symbol = symbolWord(table.finals, cell);
        ASSERT_EQ(log.at(rest.logSize - 1), "display.cell " + std::to_string(cell) + " " + symbol);
        ASSERT_EQ(log.at(rest.logSize - 2), "random.draw " + std::to_string(finalDrawOf(cell)) + " " + symbol);
    }
    ASSERT_EQ(table.display.handEnds.size(), std::size_t{1});
    const RecordingDisplay::HandEnd &end = table.display.handEnds.front();
    ASSERT_EQ(end.logSize, log.size()); // the last thing the hand does
    ASSERT_EQ(end.payout, payout);
    ASSERT_EQ(end.creditsShown, table.game.state.TotCred);
}

INSTANTIATE_TEST_SUITE_P(SpinSequence, HandEnds, ::testing::ValuesIn(HandEndsRows));

TEST(SpinSequence, theLastStepSetsTheButtonsFromTheGameAsTheSoundLeftIt)
{
    Table table;
    table.finals = CherryGrid;
    table.game.PlaceBetMax();
    // Whatever changes the game while the sound plays (New Game, for one),
    // the buttons follow the game as it then is, not as the hand left it.
    table.sound.duringPlay = [&] { table.game.NewGame(); };

    table.sequence.playHand();

    const CallLog &log = table.log;
    compareEntries(tail(log, log.size() - 3), {
                                                  button("Spin", false),
                                                  button("Bet1", true),
                                                  button("BetMax", true),
                                              });
    ASSERT_EQ(table.game.state.TotCred, StartingCredits);
}

TEST(SpinSequence, noHandStartsWhileTheWinSoundPlays)
{
    Table table;
    table.finals = CherryGrid;
    table.game.PlaceBetMax();
    std::size_t eventsBefore = 0;
    std::size_t eventsAfter = 0;
    table.sound.duringPlay = [&] {
        table.game.availability.Spin = true;
        eventsBefore = table.log.size();
        table.sequence.playHand();
        eventsAfter = table.log.size();
    };

    table.sequence.playHand();

    ASSERT_GT(eventsBefore, 0u);
    ASSERT_EQ(eventsAfter, eventsBefore);
    ASSERT_EQ(countOf(table.log, "sound.load"), 1u);
    ASSERT_EQ(table.game.state.SpinCount, 1);
    ASSERT_FALSE(table.sequence.isPlaying());
}

class LateWakings : public ::testing::TestWithParam<Row<int>> {};

const std::vector<Row<int>> LateWakingsRows = {
    {"on time", {0}},
    {"every wake-up 3 ms late", {3000}},
    {"every wake-up 14 ms late", {14000}},
};

TEST_P(LateWakings, framesEndOnDeadlinesSoLateWakingDoesNotAddUp)
{
    const auto [oversleepUs] = GetParam().columns;
    Table table;
    table.clock.oversleep = std::chrono::microseconds(oversleepUs);
    table.game.PlaceBetMax();

    table.sequence.playHand();

    ASSERT_EQ(table.clock.deadlines.size(), std::size_t{FramesPerHand});
    const long long frameUs = std::chrono::duration_cast<std::chrono::microseconds>(FramePause).count();
    for (int frame = 1; frame <= FramesPerHand; ++frame)
        ASSERT_EQ(FakeClock::sinceEpochUs(table.clock.deadlines[static_cast<std::size_t>(frame - 1)]), frame * frameUs);
    ASSERT_EQ(FakeClock::sinceEpochUs(table.clock.current), FramesPerHand * frameUs + oversleepUs);
}

INSTANTIATE_TEST_SUITE_P(SpinSequence, LateWakings, ::testing::ValuesIn(LateWakingsRows));

// The pace the README promises, timed as a player would time it: a hand from
// the click to its buttons lasts "about two seconds", and when "Spin" alone
// takes the last stake again, the grid starts moving "about 0.4 s" after the
// credits have dropped. On the fake clock the time is the pauses asked for.
TEST(SpinSequence, aHandLastsAboutTwoSecondsAndARepeatedStakeShowsAboutFourTenthsFirst)
{
    const About handLength{2.0, 1.0};
    const About repeatPause{0.4, 0.1};

    Table table;
    table.game.PlaceBetMax();
    const FakeClock::TimePoint handStart = table.clock.now();
    table.sequence.playHand();
    const double hand = clockTimes(table.log, handStart).back();
    ASSERT_TRUE(handLength.holds(hand)) << "a hand lasted " << hand << " s";

    table.playLosingHandAfterBetOne(32);
    const FakeClock::TimePoint repeatStart = table.clock.now();
    table.sequence.playHand();
    const CallLog &log = table.log;
    const std::vector<double> times = clockTimes(log, repeatStart);
    const std::size_t drop = indexOf(log, "display.credits");
    ASSERT_EQ(log[drop], credits(104)); // 200, then three stakes of 32
    const double shownFor = times[indexOf(log, "display.cell")] - times[drop];
    ASSERT_TRUE(repeatPause.holds(shownFor)) << "the grid moved " << shownFor << " s after the credits dropped";
}

class StillHands : public ::testing::TestWithParam<Row<HandCase, int>> {};

const std::vector<Row<HandCase, int>> StillHandsRows = {
    {"after Bet Max, pays nothing", {HandCase::AfterBetMaxLosing, 0}},
    {"after Bet Max, wins", {HandCase::AfterBetMaxWinning, 2 * MaxLineBet}},
    {"Spin alone takes the stake again", {HandCase::StakeTakenAgain, 0}},
    {"win sound missing", {HandCase::SoundMissing, 2 * MaxLineBet}},
};

// The same draws on both tables: the hand with still cells must do all that
// the moving one does, pictures of the moving cells aside.
TEST_P(StillHands, reducedMotionKeepsTheDrawsPausesRestOrderSoundAndResult)
{
    const auto [handCase, payout] = GetParam().columns;
    Table moving;
    Table still;
    still.sequence.setReducedMotion(true);
    prepare(moving, handCase);
    prepare(still, handCase);

    moving.sequence.playHand();
    still.sequence.playHand();

    ASSERT_EQ(countOf(still.log, "random.draw"), std::size_t{DrawsPerHand});
    ASSERT_EQ(countOf(tail(still.log, indexOf(still.log, "random.draw")), "clock.sleep"), std::size_t{FramesPerHand});
    compareEntries(withoutPictures(still.log), withoutPictures(moving.log));

    const std::vector<RestPoint> stops = restPoints(still);
    ASSERT_EQ(stops, restPoints(moving));
    ASSERT_EQ(stops.size(), std::size_t{CellCount});
    for (int cell = 1; cell <= CellCount; ++cell) {
        const RestPoint &stop = stops[static_cast<std::size_t>(cell - 1)];
        ASSERT_EQ(stop.cell, cell);
        ASSERT_EQ(stop.drawsBefore, static_cast<std::size_t>(finalDrawOf(cell) + 1));
        ASSERT_EQ(stop.pausesBefore, static_cast<std::size_t>(FramesPerPhase * cell));
    }
    ASSERT_EQ(still.display.cells, numbersOf(still.finals));
    ASSERT_EQ(still.display.handEnds.size(), std::size_t{1});
    ASSERT_EQ(still.display.handEnds.front().payout, payout);
    ASSERT_EQ(still.game.state.TotCred, moving.game.state.TotCred);
}

INSTANTIATE_TEST_SUITE_P(SpinSequence, StillHands, ::testing::ValuesIn(StillHandsRows));

class StillCells : public ::testing::TestWithParam<Row<HandCase>> {};

const std::vector<Row<HandCase>> StillCellsRows = {
    {"first hand, after Bet Max", {HandCase::AfterBetMaxLosing}},
    {"a later hand, the grid full: Spin alone", {HandCase::StakeTakenAgain}},
};

TEST_P(StillCells, reducedMotionShowsEachSpinningCellBlankOnceUntilItRests)
{
    const auto [handCase] = GetParam().columns;
    Table table;
    table.sequence.setReducedMotion(true);
    prepare(table, handCase);

    table.sequence.playHand();

    const CallLog &log = table.log;
    // As with moving cells, the grid changes first after one frame's pause.
    ASSERT_LT(indexOf(log, "clock.sleep"), indexOf(log, "display.cell"));
    ASSERT_EQ(table.display.cellsAtRest.size(), std::size_t{CellCount});
    for (const RecordingDisplay::CellRest &rest : table.display.cellsAtRest) {
        const std::string cell = "display.cell " + std::to_string(rest.cell) + " ";
        CallLog changes;
        for (std::size_t i = 0; i < rest.logSize; ++i) {
            if (log[i].starts_with(cell))
                changes.push_back(log[i]);
        }
        compareEntries(changes, {cell + "blank", cell + symbolWord(table.finals, rest.cell)});
        if (HasFailure())
            return;
        // Blank from the first frame, before the first cell rests.
        const auto blank = std::ranges::find(log, cell + "blank");
        ASSERT_LT(blank - log.begin(), static_cast<std::ptrdiff_t>(table.display.cellsAtRest.front().logSize));
    }
    ASSERT_EQ(countOf(log, "display.cell"), picturesPerHand(true));
    ASSERT_EQ(table.display.cells, numbersOf(table.finals));
}

INSTANTIATE_TEST_SUITE_P(SpinSequence, StillCells, ::testing::ValuesIn(StillCellsRows));

class MotionChanges : public ::testing::TestWithParam<Row<bool, bool, bool>> {};

const std::vector<Row<bool, bool, bool>> MotionChangesRows = {
    {"asked for in the middle of the animation", {false, true, false}},
    {"no longer asked for in the middle of the animation", {true, false, false}},
    {"asked for while the win sound plays", {false, true, true}},
    {"no longer asked for while the win sound plays", {true, false, true}},
};

// Events reach the window only during the win sound, or a load's message
// box; a setting read then must not change the hand that holds the thread.
TEST_P(MotionChanges, aChangedMotionSettingWaitsForTheNextHand)
{
    // Variables, not a structured binding: the lambdas below capture one, which clang 14 refuses.
    const bool stillBefore = std::get<0>(GetParam().columns);
    const bool stillAfter = std::get<1>(GetParam().columns);
    const bool duringTheSound = std::get<2>(GetParam().columns);
    Table table;
    table.sequence.setReducedMotion(stillBefore);
    if (duringTheSound) {
        table.finals = CherryGrid;
        table.sound.duringPlay = [&] { table.sequence.setReducedMotion(stillAfter); };
    } else {
        table.clock.duringSleep = [&](int pause) {
            if (pause == 60)
                table.sequence.setReducedMotion(stillAfter);
        };
    }
    table.game.PlaceBetMax();
    table.sequence.playHand();
    ASSERT_EQ(countOf(table.log, "display.cell"), picturesPerHand(stillBefore));
    ASSERT_EQ(countOf(table.log, "sound.play"), duringTheSound ? 1u : 0u);

    table.sound.duringPlay = nullptr;
    table.clock.duringSleep = nullptr;
    table.log.clear();
    table.game.PlaceBetMax();
    table.sequence.playHand();
    ASSERT_EQ(countOf(table.log, "display.cell"), picturesPerHand(stillAfter));
}

INSTANTIATE_TEST_SUITE_P(SpinSequence, MotionChanges, ::testing::ValuesIn(MotionChangesRows));

} // namespace
} // namespace reelmark::test
