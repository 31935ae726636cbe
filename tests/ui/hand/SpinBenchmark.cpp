// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// How long a hand takes and how busy it keeps the processor: with zero pauses
// (the cost of the hand itself) and with the real pauses (the pacing of the
// 135 frames against their nominal time, and the process's CPU time), on the
// sequence alone and on the game's window painting every change (offscreen).
#include "tests/kit/fakes/FakeClock.h"
#include "tests/kit/fakes/FakeInputBlocker.h"
#include "tests/kit/fakes/FakeWinSound.h"
#include "tests/kit/fakes/RecordingDisplay.h"
#include "tests/kit/fakes/RecordingMessageSink.h"
#include "tests/kit/fixtures/FrmMainTestPeer.h"

#include "game/Game.h"
#include "game/RandomSource.h"
#include "ui/hand/HandClock.h"
#include "ui/hand/SpinSequence.h"
#include "ui/mainwindow/FrmMain.h"
#include "ui/mainwindow/MainWindowLook.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <chrono>
#include <ctime>

namespace reelmark {

namespace {

// The fakes log nowhere here: a benchmark measures the hand, not a log.
using test::FakeClock;
using test::FakeInputBlocker;
using test::RecordingDisplay;

// Not a fake: the real steady clock, watched, noting when the animation's
// first frame began (its first look at the time) and when its last pause
// ended.
class TimingClock final : public HandClock {
public:
    TimePoint now() override
    {
        const TimePoint t = m_clock.now();
        if (!firstLook)
            firstLook = t;
        return t;
    }
    void sleepUntil(TimePoint deadline) override
    {
        m_clock.sleepUntil(deadline);
        lastWake = m_clock.now();
    }

    std::optional<TimePoint> firstLook;
    TimePoint lastWake;

private:
    SteadyHandClock m_clock;
};

double processCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// A fresh stake of 32 before every hand, so every hand is a hand after Bet Max.
void stakeAgain(Game &game)
{
    game.state.TotCred = 1000;
    game.state.CreBet = 0;
    game.PlaceBetMax();
}

// Plays one hand per iteration with the real pauses and reports how far the
// 135 frames strayed from their nominal time and how much of the hand's wall
// time the process spent on the processor.
template <typename Stake, typename PlayHand>
void measurePacedHands(benchmark::State &state, TimingClock &clock, Stake stake, PlayHand playHand)
{
    double worstDeviation = 0;
    double cpuShareSum = 0;
    for (auto _ : state) {
        stake();
        clock.firstLook.reset();
        const auto wallStart = std::chrono::steady_clock::now();
        const double cpuStart = processCpuSeconds();
        playHand();
        const double cpu = processCpuSeconds() - cpuStart;
        const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - wallStart;

        const std::chrono::duration<double> frames = clock.lastWake - *clock.firstLook;
        const std::chrono::duration<double> nominal = 135 * FramePause;
        worstDeviation = std::max(worstDeviation, std::abs(frames / nominal - 1.0));
        cpuShareSum += cpu / wall.count();
    }
    state.counters["frames_worst_deviation_pct"] = 100.0 * worstDeviation;
    state.counters["process_cpu_pct_of_wall"] = 100.0 * cpuShareSum / static_cast<double>(state.iterations());
}

void BM_HandWithZeroPauses(benchmark::State &state)
{
    Game game;
    RecordingDisplay display;
    ClockSeededRandom random(42);
    FakeWinSound sound;
    SteadyHandClock clock;
    FakeInputBlocker input;
    SpinSequence sequence(
        {game, display, random, sound, clock, input}, [] { return false; }, "win.wav",
        SpinPauses{std::chrono::nanoseconds(0), std::chrono::nanoseconds(0)});
    for (auto _ : state) {
        state.PauseTiming();
        stakeAgain(game);
        state.ResumeTiming();
        sequence.playHand();
    }
}
BENCHMARK(BM_HandWithZeroPauses)->Unit(benchmark::kMillisecond);

void BM_HandWithRealPauses(benchmark::State &state)
{
    Game game;
    RecordingDisplay display;
    ClockSeededRandom random(42);
    FakeWinSound sound;
    FakeInputBlocker input;
    TimingClock clock;
    SpinSequence sequence(
        {game, display, random, sound, clock, input}, [] { return false; }, "win.wav");
    measurePacedHands(
        state, clock, [&] { stakeAgain(game); }, [&] { sequence.playHand(); });
}

BENCHMARK(BM_HandWithRealPauses)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// The game's window, shown offscreen, with plenty of credits for Bet Max.
struct WindowTable {
    explicit WindowTable(HandClock &clock)
        : window(random, sound, messages, clock, "win.wav")
    {
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qFatal("the window was not shown");
    }

    void betMax()
    {
        FrmMainTestPeer::game(window).state.TotCred = 1000;
        window.findChild<QPushButton *>(QStringLiteral("BtnBetMax"))->click();
    }
    void spin() { window.findChild<QPushButton *>(QStringLiteral("BtnSpin"))->click(); }

    ClockSeededRandom random{42};
    FakeWinSound sound;
    RecordingMessageSink messages;
    FrmMain window;
};

void BM_HandOnTheWindowWithZeroPauses(benchmark::State &state)
{
    // Fake time: every pause is over at once, so hands run at the speed of painting.
    FakeClock clock;
    WindowTable table(clock);
    table.window.look().setReducedMotion(state.range(0) != 0);
    for (auto _ : state) {
        state.PauseTiming();
        table.betMax();
        state.ResumeTiming();
        table.spin();
    }
}
// Argument 1: the desktop asks for fewer animations.
BENCHMARK(BM_HandOnTheWindowWithZeroPauses)->ArgName("reduced_motion")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_HandOnTheWindowWithRealPauses(benchmark::State &state)
{
    TimingClock clock;
    WindowTable table(clock);
    table.window.look().setReducedMotion(state.range(0) != 0);
    measurePacedHands(
        state, clock, [&] { table.betMax(); }, [&] { table.spin(); });
}

BENCHMARK(BM_HandOnTheWindowWithRealPauses)
    ->ArgName("reduced_motion")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);

} // namespace
} // namespace reelmark

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
