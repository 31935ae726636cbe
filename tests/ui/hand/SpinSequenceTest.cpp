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

#include <QStringList>
#include <QTest>

#include <algorithm>
#include <deque>
#include <iterator>
#include <optional>
#include <string>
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
            QVERIFY(game.PlaceBetOne());
    }

    // A whole hand by the rules alone, so the next one can take the stake again.
    void playLosingHandAfterBetOne(int times)
    {
        betOne(times);
        sequence.playHand();
        QCOMPARE(game.availability.Spin, true);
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

QStringList expectedAnimationTokens()
{
    QStringList tokens;
    for (int phase = 1; phase <= CellCount; ++phase) {
        const PhaseRow &row = PhaseRows[static_cast<std::size_t>(phase - 1)];
        for (int frame = 0; frame < FramesPerPhase; ++frame) {
            if (row.creditsBeforeDraws)
                tokens << "credits";
            for (int cell = phase; cell <= CellCount; ++cell)
                tokens << "draw";
            tokens << "pause";
            for (int cell = phase; cell <= CellCount; ++cell) {
                if (std::find(row.creditsBeforeCells.begin(), row.creditsBeforeCells.end(), cell) !=
                    row.creditsBeforeCells.end())
                    tokens << "credits";
                tokens << QStringLiteral("cell %1").arg(cell);
            }
        }
        tokens << "draw" << QStringLiteral("cell %1").arg(phase);
        if (row.creditsAfterStop)
            tokens << "credits";
    }
    return tokens;
}

std::string lastWord(const std::string &entry)
{
    return entry.substr(entry.rfind(' ') + 1);
}

// An entry as the animation's layout above names it.
QString tokenOf(const std::string &entry)
{
    const std::string_view operation = operationOf(entry);
    if (operation == "display.credits")
        return QStringLiteral("credits");
    if (operation == "random.draw")
        return QStringLiteral("draw");
    if (operation == "clock.sleep")
        return QStringLiteral("pause");
    if (operation == "display.cell") { // "display.cell <n> <symbol>" gives "cell <n>"
        const std::size_t from = entry.find("cell");
        return QString::fromStdString(entry.substr(from, entry.rfind(' ') - from));
    }
    return QString::fromStdString(entry);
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
QString lines(const CallLog &log)
{
    QStringList all;
    for (const std::string &entry : log)
        all << QString::fromStdString(entry);
    return all.join(QStringLiteral(" | "));
}

void compareEntries(const CallLog &actual, const CallLog &expected)
{
    QCOMPARE(lines(actual), lines(expected));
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

} // namespace
} // namespace reelmark::test

Q_DECLARE_METATYPE(reelmark::test::HandCase)

namespace reelmark::test {

class SpinSequenceTest : public QObject {
    Q_OBJECT

private slots:
    void everyHandDrawsAndPaintsInThePhasesOrder_data();
    void everyHandDrawsAndPaintsInThePhasesOrder();
    void handAfterBetMaxMovesTheGridAfterOneFramePause();
    void spinAloneShowsTheCreditsDropAndIndicatorsButNotTheBet();
    void handThatPaysNothingShowsZeroAndSetsTheButtonsAtOnce_data();
    void handThatPaysNothingShowsZeroAndSetsTheButtonsAtOnce();
    void winningHandShowsCreditsAndWinningsBeforeTheSound();
    void winningsStayAsTheyWereDuringTheAnimation_data();
    void winningsStayAsTheyWereDuringTheAnimation();
    void missingSoundIsReportedFirstAndTheHandStillPlays();
    void quitDuringTheWinSoundEndsTheHandThere();
    void thePayoutIsKnownAsSoundingOnlyWhileTheWinSoundPlays_data();
    void thePayoutIsKnownAsSoundingOnlyWhileTheWinSoundPlays();
    void cellsComeToRestOnceEachAndTheHandEndsOnceAfterItsButtons_data();
    void cellsComeToRestOnceEachAndTheHandEndsOnceAfterItsButtons();
    void theLastStepSetsTheButtonsFromTheGameAsTheSoundLeftIt();
    void noHandStartsWhileTheWinSoundPlays();
    void framesEndOnDeadlinesSoLateWakingDoesNotAddUp_data();
    void framesEndOnDeadlinesSoLateWakingDoesNotAddUp();
    void aHandLastsAboutTwoSecondsAndARepeatedStakeShowsAboutFourTenthsFirst();
    void reducedMotionKeepsTheDrawsPausesRestOrderSoundAndResult_data();
    void reducedMotionKeepsTheDrawsPausesRestOrderSoundAndResult();
    void reducedMotionShowsEachSpinningCellBlankOnceUntilItRests_data();
    void reducedMotionShowsEachSpinningCellBlankOnceUntilItRests();
    void aChangedMotionSettingWaitsForTheNextHand_data();
    void aChangedMotionSettingWaitsForTheNextHand();
};

void SpinSequenceTest::everyHandDrawsAndPaintsInThePhasesOrder_data()
{
    QTest::addColumn<HandCase>("handCase");
    QTest::newRow("after Bet Max, pays nothing") << HandCase::AfterBetMaxLosing;
    QTest::newRow("after Bet Max, wins") << HandCase::AfterBetMaxWinning;
    QTest::newRow("Spin alone takes the stake again") << HandCase::StakeTakenAgain;
    QTest::newRow("win sound missing") << HandCase::SoundMissing;
}

void SpinSequenceTest::everyHandDrawsAndPaintsInThePhasesOrder()
{
    QFETCH(HandCase, handCase);
    Table table;
    prepare(table, handCase);
    int phase = 1;
    bool inputAlwaysBlocked = true;
    table.display.onSymbol = [&](int cell) {
        QVERIFY2(cell >= phase, qPrintable(QStringLiteral("cell %1 changed in phase %2").arg(cell).arg(phase)));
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
    QCOMPARE(countOf(log, "random.draw"), std::size_t{DrawsPerHand});
    QCOMPARE(countOf(log, "display.cell"), std::size_t{DrawsPerHand});
    QCOMPARE(phase, CellCount + 1);
    QVERIFY(inputAlwaysBlocked);

    const auto [begin, end] = animationSpan(log);
    QStringList tokens;
    for (std::size_t i = begin; i < end; ++i)
        tokens << tokenOf(log[i]);
    QCOMPARE(tokens.count("credits"), CreditsShowingsInAnimation);
    QCOMPARE(tokens.count("pause"), FramesPerHand);
    QCOMPARE(tokens, expectedAnimationTokens());

    // Every picture is the symbol of its own draw: each frame's draws are
    // shown in the order they were made, and so is each final draw.
    std::deque<std::string> drawn;
    for (std::size_t i = begin; i < end; ++i) {
        if (operationOf(log[i]) == "random.draw")
            drawn.push_back(lastWord(log[i]));
        if (operationOf(log[i]) == "display.cell") {
            QVERIFY(!drawn.empty());
            QCOMPARE(lastWord(log[i]), drawn.front());
            drawn.pop_front();
        }
    }
    QVERIFY(drawn.empty());

    const std::int16_t shownCredits = table.game.state.TotCred;
    const std::int16_t payout = EvaluatePayout(table.finals, table.game.lineBets());
    for (std::size_t i = begin; i < end; ++i) {
        if (operationOf(log[i]) == "display.credits")
            QCOMPARE(log[i], credits(shownCredits - payout));
    }
    QCOMPARE(table.display.cells, numbersOf(table.finals));
    QCOMPARE(indexOf(log, "random.draw", end), log.size());
    QCOMPARE(table.display.winnings, payout);
}

void SpinSequenceTest::handAfterBetMaxMovesTheGridAfterOneFramePause()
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
    QCOMPARE(table.sound.loadedPaths, std::vector<std::string>{"/usr/share/reelmark/win.wav"});
    const std::size_t firstPause = indexOf(log, "clock.sleep");
    QVERIFY(firstPause < indexOf(log, "display.cell"));
    QCOMPARE(log[firstPause], pauseUntil(std::chrono::duration_cast<std::chrono::microseconds>(FramePause).count()));
    QCOMPARE(countOf(log, "clock.sleep"), std::size_t{FramesPerHand});
    QCOMPARE(countOf(log, "display.indicator"), 0u);
    QCOMPARE(countOf(log, "display.bet"), 0u);
}

void SpinSequenceTest::spinAloneShowsTheCreditsDropAndIndicatorsButNotTheBet()
{
    Table table;
    table.playLosingHandAfterBetOne(5);
    QCOMPARE(table.game.state.TotCred, 195);
    QVERIFY(table.game.availability.Spin);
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
    QCOMPARE(log[afterButtons - 4], "display.spins 2");
    QCOMPARE(countOf(log, "display.bet"), 0u);
    // The animation is paced from the end of the stake's pause.
    const long long firstFrameEnd =
        pauseEnd + std::chrono::duration_cast<std::chrono::microseconds>(FramePause).count();
    QCOMPARE(log[indexOf(log, "clock.sleep", animation)], pauseUntil(firstFrameEnd));
    QCOMPARE(table.game.state.LastBet, 5);
}

void SpinSequenceTest::handThatPaysNothingShowsZeroAndSetsTheButtonsAtOnce_data()
{
    QTest::addColumn<int>("creditsBeforeBetMax");
    QTest::addColumn<bool>("spin");
    QTest::addColumn<bool>("bet1");
    QTest::addColumn<bool>("betMax");
    QTest::newRow("more than 32 left") << 200 << true << true << true;
    QTest::newRow("exactly 32 left") << 64 << true << true << false;
    QTest::newRow("fewer than 32 left") << 40 << false << true << false;
}

void SpinSequenceTest::handThatPaysNothingShowsZeroAndSetsTheButtonsAtOnce()
{
    QFETCH(int, creditsBeforeBetMax);
    QFETCH(bool, spin);
    QFETCH(bool, bet1);
    QFETCH(bool, betMax);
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
    QCOMPARE(countOf(log, "sound.play"), 0u);
    QCOMPARE(table.display.credits, creditsBeforeBetMax - MaxStake);
}

void SpinSequenceTest::winningHandShowsCreditsAndWinningsBeforeTheSound()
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
    QCOMPARE(buttonsDuringSound, allDisabled);
    QVERIFY(!blockedDuringSound);
    QCOMPARE(table.game.state.TotCred, 168 + payout);
}

void SpinSequenceTest::winningsStayAsTheyWereDuringTheAnimation_data()
{
    QTest::addColumn<bool>("firstHand");
    QTest::newRow("first hand: hidden until the payout") << true;
    QTest::newRow("later hand: the last payout stays shown") << false;
}

void SpinSequenceTest::winningsStayAsTheyWereDuringTheAnimation()
{
    QFETCH(bool, firstHand);
    Table table;
    if (!firstHand)
        table.playLosingHandAfterBetOne(8);
    table.finals = CherryGrid;
    table.game.PlaceBetOne();
    int changesSeenHidden = 0;
    int changesSeenShown = 0;
    table.display.onSymbol = [&](int) { ++(table.display.winningsVisible ? changesSeenShown : changesSeenHidden); };

    table.sequence.playHand();

    QCOMPARE(changesSeenHidden, firstHand ? DrawsPerHand : 0);
    QCOMPARE(changesSeenShown, firstHand ? 0 : DrawsPerHand);
    const auto [begin, end] = animationSpan(table.log);
    for (std::size_t i = 0; i < end; ++i) {
        QVERIFY(operationOf(table.log[i]) != "display.winnings");
        QVERIFY(operationOf(table.log[i]) != "display.winningsVisible");
    }
    QVERIFY(table.display.winningsVisible);
    QCOMPARE(table.display.winnings, 2);
}

void SpinSequenceTest::missingSoundIsReportedFirstAndTheHandStillPlays()
{
    Table table;
    table.sound.loadSucceeds = false;
    table.finals = CherryGrid;
    table.game.PlaceBetMax();

    table.sequence.playHand();

    const CallLog &log = table.log;
    QCOMPARE(log.front(), "sound.load /usr/share/reelmark/win.wav failed");
    QCOMPARE(countOf(log, "display.cell"), std::size_t{DrawsPerHand});
    QCOMPARE(countOf(log, "sound.play"), 1u);
    QVERIFY(indexOf(log, "display.winnings") < indexOf(log, "sound.play"));
    QCOMPARE(operationOf(log.back()), "display.button");
}

void SpinSequenceTest::quitDuringTheWinSoundEndsTheHandThere()
{
    Table table;
    table.finals = CherryGrid;
    table.game.PlaceBetMax();
    table.sound.duringPlay = [&] { table.quitRequested = true; };

    table.sequence.playHand();

    QCOMPARE(table.log.back(), "sound.play");
    QVERIFY(!table.sequence.isPlaying());
    QVERIFY(table.display.handEnds.empty());
}

void SpinSequenceTest::thePayoutIsKnownAsSoundingOnlyWhileTheWinSoundPlays_data()
{
    QTest::addColumn<HandCase>("handCase");
    QTest::addColumn<int>("payout");
    QTest::newRow("a win") << HandCase::AfterBetMaxWinning << 2 * MaxLineBet;
    QTest::newRow("no win") << HandCase::AfterBetMaxLosing << 0;
}

// The window's commands run only inside the win sound; there they learn the
// hand's payout, before the hand has told it.
void SpinSequenceTest::thePayoutIsKnownAsSoundingOnlyWhileTheWinSoundPlays()
{
    QFETCH(HandCase, handCase);
    QFETCH(int, payout);
    Table table;
    prepare(table, handCase);
    std::vector<std::optional<std::int16_t>> seenInTheAnimation;
    std::optional<std::int16_t> seenInTheSound;
    table.clock.duringSleep = [&](int) { seenInTheAnimation.push_back(table.sequence.payoutWhileSounding()); };
    table.sound.duringPlay = [&] {
        seenInTheSound = table.sequence.payoutWhileSounding();
        QVERIFY(table.display.handEnds.empty());
    };

    table.sequence.playHand();

    QCOMPARE(seenInTheAnimation.size(), std::size_t{FramesPerHand});
    QVERIFY(std::ranges::none_of(seenInTheAnimation, [](const auto &seen) { return seen.has_value(); }));
    QCOMPARE(seenInTheSound.has_value(), payout > 0);
    if (payout > 0)
        QCOMPARE(*seenInTheSound, payout);
    QVERIFY(!table.sequence.payoutWhileSounding().has_value());
}

void SpinSequenceTest::cellsComeToRestOnceEachAndTheHandEndsOnceAfterItsButtons_data()
{
    QTest::addColumn<HandCase>("handCase");
    QTest::addColumn<int>("payout");
    QTest::newRow("after Bet Max, pays nothing") << HandCase::AfterBetMaxLosing << 0;
    QTest::newRow("after Bet Max, wins") << HandCase::AfterBetMaxWinning << 2 * MaxLineBet;
    QTest::newRow("Spin alone takes the stake again") << HandCase::StakeTakenAgain << 0;
}

void SpinSequenceTest::cellsComeToRestOnceEachAndTheHandEndsOnceAfterItsButtons()
{
    QFETCH(HandCase, handCase);
    QFETCH(int, payout);
    Table table;
    prepare(table, handCase);

    table.sequence.playHand();

    const CallLog &log = table.log;
    const auto &rested = table.display.cellsAtRest;
    QCOMPARE(rested.size(), std::size_t{CellCount});
    for (int cell = 1; cell <= CellCount; ++cell) {
        const RecordingDisplay::CellRest &rest = rested[static_cast<std::size_t>(cell - 1)];
        QCOMPARE(rest.cell, cell);
        QCOMPARE(rest.symbol, symbolAt(table.finals, cell));
        // Right after the cell's final picture, before anything else is drawn.
        const std::string symbol = symbolWord(table.finals, cell);
        QCOMPARE(log.at(rest.logSize - 1), "display.cell " + std::to_string(cell) + " " + symbol);
        QCOMPARE(log.at(rest.logSize - 2), "random.draw " + std::to_string(finalDrawOf(cell)) + " " + symbol);
    }
    QCOMPARE(table.display.handEnds.size(), std::size_t{1});
    const RecordingDisplay::HandEnd &end = table.display.handEnds.front();
    QCOMPARE(end.logSize, log.size()); // the last thing the hand does
    QCOMPARE(end.payout, payout);
    QCOMPARE(end.creditsShown, table.game.state.TotCred);
}

void SpinSequenceTest::theLastStepSetsTheButtonsFromTheGameAsTheSoundLeftIt()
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
    QCOMPARE(table.game.state.TotCred, StartingCredits);
}

void SpinSequenceTest::noHandStartsWhileTheWinSoundPlays()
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

    QVERIFY(eventsBefore > 0);
    QCOMPARE(eventsAfter, eventsBefore);
    QCOMPARE(countOf(table.log, "sound.load"), 1u);
    QCOMPARE(table.game.state.SpinCount, 1);
    QVERIFY(!table.sequence.isPlaying());
}

void SpinSequenceTest::framesEndOnDeadlinesSoLateWakingDoesNotAddUp_data()
{
    QTest::addColumn<int>("oversleepUs");
    QTest::newRow("on time") << 0;
    QTest::newRow("every wake-up 3 ms late") << 3000;
    QTest::newRow("every wake-up 14 ms late") << 14000;
}

void SpinSequenceTest::framesEndOnDeadlinesSoLateWakingDoesNotAddUp()
{
    QFETCH(int, oversleepUs);
    Table table;
    table.clock.oversleep = std::chrono::microseconds(oversleepUs);
    table.game.PlaceBetMax();

    table.sequence.playHand();

    QCOMPARE(table.clock.deadlines.size(), std::size_t{FramesPerHand});
    const long long frameUs = std::chrono::duration_cast<std::chrono::microseconds>(FramePause).count();
    for (int frame = 1; frame <= FramesPerHand; ++frame)
        QCOMPARE(FakeClock::sinceEpochUs(table.clock.deadlines[static_cast<std::size_t>(frame - 1)]), frame * frameUs);
    QCOMPARE(FakeClock::sinceEpochUs(table.clock.current), FramesPerHand * frameUs + oversleepUs);
}

// The pace the README promises, timed as a player would time it: a hand from
// the click to its buttons lasts "about two seconds", and when "Spin" alone
// takes the last stake again, the grid starts moving "about 0.4 s" after the
// credits have dropped. On the fake clock the time is the pauses asked for.
void SpinSequenceTest::aHandLastsAboutTwoSecondsAndARepeatedStakeShowsAboutFourTenthsFirst()
{
    const About handLength{2.0, 1.0};
    const About repeatPause{0.4, 0.1};

    Table table;
    table.game.PlaceBetMax();
    const FakeClock::TimePoint handStart = table.clock.now();
    table.sequence.playHand();
    const double hand = clockTimes(table.log, handStart).back();
    QVERIFY2(handLength.holds(hand), qPrintable(QStringLiteral("a hand lasted %1 s").arg(hand)));

    table.playLosingHandAfterBetOne(32);
    const FakeClock::TimePoint repeatStart = table.clock.now();
    table.sequence.playHand();
    const CallLog &log = table.log;
    const std::vector<double> times = clockTimes(log, repeatStart);
    const std::size_t drop = indexOf(log, "display.credits");
    QCOMPARE(log[drop], credits(104)); // 200, then three stakes of 32
    const double shownFor = times[indexOf(log, "display.cell")] - times[drop];
    QVERIFY2(repeatPause.holds(shownFor),
             qPrintable(QStringLiteral("the grid moved %1 s after the credits dropped").arg(shownFor)));
}

void SpinSequenceTest::reducedMotionKeepsTheDrawsPausesRestOrderSoundAndResult_data()
{
    QTest::addColumn<HandCase>("handCase");
    QTest::addColumn<int>("payout");
    QTest::newRow("after Bet Max, pays nothing") << HandCase::AfterBetMaxLosing << 0;
    QTest::newRow("after Bet Max, wins") << HandCase::AfterBetMaxWinning << 2 * MaxLineBet;
    QTest::newRow("Spin alone takes the stake again") << HandCase::StakeTakenAgain << 0;
    QTest::newRow("win sound missing") << HandCase::SoundMissing << 2 * MaxLineBet;
}

// The same draws on both tables: the hand with still cells must do all that
// the moving one does, pictures of the moving cells aside.
void SpinSequenceTest::reducedMotionKeepsTheDrawsPausesRestOrderSoundAndResult()
{
    QFETCH(HandCase, handCase);
    QFETCH(int, payout);
    Table moving;
    Table still;
    still.sequence.setReducedMotion(true);
    prepare(moving, handCase);
    prepare(still, handCase);

    moving.sequence.playHand();
    still.sequence.playHand();

    QCOMPARE(countOf(still.log, "random.draw"), std::size_t{DrawsPerHand});
    QCOMPARE(countOf(tail(still.log, indexOf(still.log, "random.draw")), "clock.sleep"), std::size_t{FramesPerHand});
    compareEntries(withoutPictures(still.log), withoutPictures(moving.log));

    const std::vector<RestPoint> stops = restPoints(still);
    QCOMPARE(stops, restPoints(moving));
    QCOMPARE(stops.size(), std::size_t{CellCount});
    for (int cell = 1; cell <= CellCount; ++cell) {
        const RestPoint &stop = stops[static_cast<std::size_t>(cell - 1)];
        QCOMPARE(stop.cell, cell);
        QCOMPARE(stop.drawsBefore, static_cast<std::size_t>(finalDrawOf(cell) + 1));
        QCOMPARE(stop.pausesBefore, static_cast<std::size_t>(FramesPerPhase * cell));
    }
    QCOMPARE(still.display.cells, numbersOf(still.finals));
    QCOMPARE(still.display.handEnds.size(), std::size_t{1});
    QCOMPARE(still.display.handEnds.front().payout, payout);
    QCOMPARE(still.game.state.TotCred, moving.game.state.TotCred);
}

void SpinSequenceTest::reducedMotionShowsEachSpinningCellBlankOnceUntilItRests_data()
{
    QTest::addColumn<HandCase>("handCase");
    QTest::newRow("first hand, after Bet Max") << HandCase::AfterBetMaxLosing;
    QTest::newRow("a later hand, the grid full: Spin alone") << HandCase::StakeTakenAgain;
}

void SpinSequenceTest::reducedMotionShowsEachSpinningCellBlankOnceUntilItRests()
{
    QFETCH(HandCase, handCase);
    Table table;
    table.sequence.setReducedMotion(true);
    prepare(table, handCase);

    table.sequence.playHand();

    const CallLog &log = table.log;
    // As with moving cells, the grid changes first after one frame's pause.
    QVERIFY(indexOf(log, "clock.sleep") < indexOf(log, "display.cell"));
    QCOMPARE(table.display.cellsAtRest.size(), std::size_t{CellCount});
    for (const RecordingDisplay::CellRest &rest : table.display.cellsAtRest) {
        const std::string cell = "display.cell " + std::to_string(rest.cell) + " ";
        CallLog changes;
        for (std::size_t i = 0; i < rest.logSize; ++i) {
            if (log[i].starts_with(cell))
                changes.push_back(log[i]);
        }
        compareEntries(changes, {cell + "blank", cell + symbolWord(table.finals, rest.cell)});
        if (QTest::currentTestFailed())
            return;
        // Blank from the first frame, before the first cell rests.
        const auto blank = std::ranges::find(log, cell + "blank");
        QVERIFY(blank - log.begin() < static_cast<std::ptrdiff_t>(table.display.cellsAtRest.front().logSize));
    }
    QCOMPARE(countOf(log, "display.cell"), picturesPerHand(true));
    QCOMPARE(table.display.cells, numbersOf(table.finals));
}

void SpinSequenceTest::aChangedMotionSettingWaitsForTheNextHand_data()
{
    QTest::addColumn<bool>("stillBefore");
    QTest::addColumn<bool>("stillAfter");
    QTest::addColumn<bool>("duringTheSound");
    QTest::newRow("asked for in the middle of the animation") << false << true << false;
    QTest::newRow("no longer asked for in the middle of the animation") << true << false << false;
    QTest::newRow("asked for while the win sound plays") << false << true << true;
    QTest::newRow("no longer asked for while the win sound plays") << true << false << true;
}

// Events reach the window only during the win sound, or a load's message
// box; a setting read then must not change the hand that holds the thread.
void SpinSequenceTest::aChangedMotionSettingWaitsForTheNextHand()
{
    QFETCH(bool, stillBefore);
    QFETCH(bool, stillAfter);
    QFETCH(bool, duringTheSound);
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
    QCOMPARE(countOf(table.log, "display.cell"), picturesPerHand(stillBefore));
    QCOMPARE(countOf(table.log, "sound.play"), duringTheSound ? 1u : 0u);

    table.sound.duringPlay = nullptr;
    table.clock.duringSleep = nullptr;
    table.log.clear();
    table.game.PlaceBetMax();
    table.sequence.playHand();
    QCOMPARE(countOf(table.log, "display.cell"), picturesPerHand(stillAfter));
}

} // namespace reelmark::test

QTEST_APPLESS_MAIN(reelmark::test::SpinSequenceTest)
#include "SpinSequenceTest.moc"
