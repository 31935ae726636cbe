// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// What a hand asks of the window's displays: 684 symbols shown in cells and 76
// showings of the credits, each painted at once.
#include "game/Grid.h"
#include "tests/kit/fakes/FakeRandom.h"
#include "tests/kit/fakes/FakeWinSound.h"
#include "tests/kit/fakes/RecordingMessageSink.h"
#include "ui/hand/HandClock.h"
#include "ui/mainwindow/FrmMain.h"

#include <QApplication>
#include <QTest>

#include <benchmark/benchmark.h>

using namespace reelmark;

namespace {

FrmMain *window = nullptr;

void HandPainting(benchmark::State &state)
{
    constexpr int SymbolShowings = 684;
    constexpr int CreditShowings = 76;
    for (auto _ : state) {
        for (int i = 0; i < SymbolShowings; ++i)
            window->display().showSymbol(i % CellCount + 1, AllSymbols[static_cast<std::size_t>(i % SymbolCount)]);
        for (int i = 0; i < CreditShowings; ++i)
            window->display().showCredits(static_cast<std::int16_t>(200 - i % 2));
    }
    state.counters["paints"] = SymbolShowings + CreditShowings;
}
BENCHMARK(HandPainting)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void OneSymbolShowing(benchmark::State &state)
{
    int i = 0;
    for (auto _ : state) {
        window->display().showSymbol(i % CellCount + 1, AllSymbols[static_cast<std::size_t>(i % SymbolCount)]);
        ++i;
    }
}
BENCHMARK(OneSymbolShowing)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    FixedRandom random;
    FakeWinSound winSound;
    RecordingMessageSink messages;
    SteadyHandClock clock;
    FrmMain main(random, winSound, messages, clock, std::string());
    main.show();
    if (!QTest::qWaitForWindowExposed(&main))
        return 1;
    window = &main;

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
