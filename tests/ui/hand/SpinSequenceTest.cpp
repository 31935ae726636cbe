// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SpinFakes.h"

#include "game/Game.h"
#include "game/LineBetColour.h"
#include "game/PayRules.h"
#include "ui/hand/SpinSequence.h"

#include <QTest>

#include <deque>

using namespace std::chrono_literals;

namespace reelmark::test {
namespace {

using Kind = Event::Kind;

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
    Log log;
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

QString tokenOf(const Event &event)
{
    switch (event.kind) {
    case Kind::Credits: return QStringLiteral("credits");
    case Kind::Draw: return QStringLiteral("draw");
    case Kind::Pause: return QStringLiteral("pause");
    case Kind::Symbol: return QStringLiteral("cell %1").arg(event.a);
    default: return describe(event);
    }
}

// From the credits showing that opens frame 1 of phase 1 to cell 9's final picture.
std::pair<std::size_t, std::size_t> animationSpan(const Log &log)
{
    const std::size_t firstDraw = indexOf(log, Kind::Draw);
    std::size_t lastSymbol = 0;
    for (std::size_t i = 0; i < log.size(); ++i) {
        if (log[i].kind == Kind::Symbol)
            lastSymbol = i;
    }
    return {firstDraw - 1, lastSymbol + 1};
}

Log tail(const Log &log, std::size_t from)
{
    return Log(log.begin() + static_cast<std::ptrdiff_t>(from), log.end());
}

Event button(GameButton which, bool enabled)
{
    return {Kind::Button, static_cast<int>(which), enabled ? 1 : 0};
}

void compareEvents(const Log &actual, const Log &expected)
{
    QCOMPARE(describe(actual), describe(expected));
}

std::array<int, CellCount> numbersOf(const CellSymbols &cells)
{
    std::array<int, CellCount> numbers{};
    for (std::size_t i = 0; i < cells.size(); ++i)
        numbers[i] = symbolNumber(cells[i]);
    return numbers;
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
    void cellsComeToRestOnceEachAndTheHandEndsOnceAfterItsButtons_data();
    void cellsComeToRestOnceEachAndTheHandEndsOnceAfterItsButtons();
    void theLastStepSetsTheButtonsFromTheGameAsTheSoundLeftIt();
    void noHandStartsWhileTheWinSoundPlays();
    void framesEndOnDeadlinesSoLateWakingDoesNotAddUp_data();
    void framesEndOnDeadlinesSoLateWakingDoesNotAddUp();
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

    const Log &log = table.log;
    QCOMPARE(countOf(log, Kind::Draw), DrawsPerHand);
    QCOMPARE(countOf(log, Kind::Symbol), DrawsPerHand);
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
    std::deque<long long> drawn;
    for (std::size_t i = begin; i < end; ++i) {
        if (log[i].kind == Kind::Draw)
            drawn.push_back(log[i].b);
        if (log[i].kind == Kind::Symbol) {
            QVERIFY(!drawn.empty());
            QCOMPARE(log[i].b, drawn.front());
            drawn.pop_front();
        }
    }
    QVERIFY(drawn.empty());

    const std::int16_t credits = table.game.state.TotCred;
    const std::int16_t payout = EvaluatePayout(table.finals, table.game.lineBets());
    for (std::size_t i = begin; i < end; ++i) {
        if (log[i].kind == Kind::Credits)
            QCOMPARE(log[i].a, credits - payout);
    }
    QCOMPARE(table.display.cells, numbersOf(table.finals));
    QCOMPARE(indexOf(log, Kind::Draw, end), log.size());
    QCOMPARE(table.display.winnings, payout);
}

void SpinSequenceTest::handAfterBetMaxMovesTheGridAfterOneFramePause()
{
    Table table;
    table.game.PlaceBetMax();
    table.sequence.playHand();

    const Log &log = table.log;
    const Log start(log.begin(), log.begin() + 7);
    compareEvents(start, {{Kind::Load, 1},
                          {Kind::Block},
                          {Kind::SpinCount, 1},
                          button(GameButton::Spin, false),
                          button(GameButton::Bet1, false),
                          button(GameButton::BetMax, false),
                          {Kind::Credits, 168}});
    QCOMPARE(table.sound.loadedPaths, std::vector<std::string>{"/usr/share/reelmark/win.wav"});
    const std::size_t firstPause = indexOf(log, Kind::Pause);
    QVERIFY(firstPause < indexOf(log, Kind::Symbol));
    QCOMPARE(log[firstPause].a, std::chrono::duration_cast<std::chrono::microseconds>(FramePause).count());
    QCOMPARE(countOf(log, Kind::Pause), FramesPerHand);
    QCOMPARE(countOf(log, Kind::Indicator), 0);
    QCOMPARE(countOf(log, Kind::Bet), 0);
}

void SpinSequenceTest::spinAloneShowsTheCreditsDropAndIndicatorsButNotTheBet()
{
    Table table;
    table.playLosingHandAfterBetOne(5);
    QCOMPARE(table.game.state.TotCred, 195);
    QVERIFY(table.game.availability.Spin);
    const long long handStart = FakeClock::sinceEpochUs(table.clock.now());

    table.sequence.playHand();

    const Log &log = table.log;
    const std::size_t afterButtons = indexOf(log, Kind::SpinCount) + 4;
    const std::size_t animation = animationSpan(log).first;
    const Log stepFour(log.begin() + static_cast<std::ptrdiff_t>(afterButtons),
                       log.begin() + static_cast<std::ptrdiff_t>(animation));
    const long long pauseEnd =
        handStart + std::chrono::duration_cast<std::chrono::microseconds>(RepeatBetPause).count();
    const auto white = LineBetColour(1).hex();
    const auto grey = LineBetColour(0).hex();
    compareEvents(stepFour, {{Kind::Credits, 190},
                             {Kind::Pause, pauseEnd},
                             {Kind::Credits, 190},
                             {Kind::Indicator, 1, white},
                             {Kind::Indicator, 2, white},
                             {Kind::Indicator, 3, white},
                             {Kind::Indicator, 4, white},
                             {Kind::Indicator, 5, white},
                             {Kind::Indicator, 6, grey},
                             {Kind::Indicator, 7, grey},
                             {Kind::Indicator, 8, grey},
                             {Kind::Credits, 190},
                             {Kind::Credits, 190}});
    QCOMPARE(log[afterButtons - 4].a, 2);
    QCOMPARE(countOf(log, Kind::Bet), 0);
    // The animation is paced from the end of the stake's pause.
    const long long firstFrameEnd =
        pauseEnd + std::chrono::duration_cast<std::chrono::microseconds>(FramePause).count();
    QCOMPARE(log[indexOf(log, Kind::Pause, animation)].a, firstFrameEnd);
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

    const Log &log = table.log;
    compareEvents(tail(log, animationSpan(log).second), {{Kind::Winnings, 0},
                                                         {Kind::WinningsVisible, 1},
                                                         button(GameButton::Spin, spin),
                                                         button(GameButton::Bet1, bet1),
                                                         button(GameButton::BetMax, betMax),
                                                         {Kind::Unblock}});
    QCOMPARE(countOf(log, Kind::Play), 0);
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

    const Log &log = table.log;
    const std::int16_t payout = 2 * MaxLineBet;
    compareEvents(tail(log, animationSpan(log).second), {{Kind::Credits, 168 + payout},
                                                         {Kind::Winnings, payout},
                                                         {Kind::WinningsVisible, 1},
                                                         {Kind::Unblock},
                                                         {Kind::Play},
                                                         button(GameButton::Spin, true),
                                                         button(GameButton::Bet1, true),
                                                         button(GameButton::BetMax, true)});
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
        QVERIFY(table.log[i].kind != Kind::Winnings);
        QVERIFY(table.log[i].kind != Kind::WinningsVisible);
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

    const Log &log = table.log;
    QCOMPARE(describe(log.front()), describe(Event{Kind::Load, 0}));
    QCOMPARE(countOf(log, Kind::Symbol), DrawsPerHand);
    QCOMPARE(countOf(log, Kind::Play), 1);
    QVERIFY(indexOf(log, Kind::Winnings) < indexOf(log, Kind::Play));
    QCOMPARE(log.back().kind, Kind::Button);
}

void SpinSequenceTest::quitDuringTheWinSoundEndsTheHandThere()
{
    Table table;
    table.finals = CherryGrid;
    table.game.PlaceBetMax();
    table.sound.duringPlay = [&] { table.quitRequested = true; };

    table.sequence.playHand();

    QCOMPARE(table.log.back().kind, Kind::Play);
    QVERIFY(!table.sequence.isPlaying());
    QVERIFY(table.display.handEnds.empty());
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

    const Log &log = table.log;
    const auto &rested = table.display.cellsAtRest;
    QCOMPARE(rested.size(), std::size_t{CellCount});
    for (int cell = 1; cell <= CellCount; ++cell) {
        const RecordingDisplay::Mark &mark = rested[static_cast<std::size_t>(cell - 1)];
        QCOMPARE(mark.a, cell);
        QCOMPARE(mark.b, symbolNumber(symbolAt(table.finals, cell)));
        // Right after the cell's final picture, before anything else is drawn.
        QCOMPARE(describe(log.at(mark.logSize - 1)), describe(Event{Kind::Symbol, cell, mark.b}));
        QCOMPARE(describe(log.at(mark.logSize - 2)), describe(Event{Kind::Draw, finalDrawOf(cell), mark.b}));
    }
    QCOMPARE(table.display.handEnds.size(), std::size_t{1});
    const RecordingDisplay::Mark &end = table.display.handEnds.front();
    QCOMPARE(end.logSize, log.size()); // the last thing the hand does
    QCOMPARE(end.a, payout);
    QCOMPARE(end.b, table.game.state.TotCred);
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

    const Log &log = table.log;
    compareEvents(tail(log, log.size() - 3),
                  {button(GameButton::Spin, false), button(GameButton::Bet1, true), button(GameButton::BetMax, true)});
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
    QCOMPARE(countOf(table.log, Kind::Load), 1);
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

} // namespace reelmark::test

QTEST_APPLESS_MAIN(reelmark::test::SpinSequenceTest)
#include "SpinSequenceTest.moc"
