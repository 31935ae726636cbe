// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The game as app/main.cpp builds it (real window, win sound, ALSA device and
// message boxes), except that its draws follow the command line, so that a
// test driving it from outside knows each hand's outcome. Each argument is a
// hand's final grid: nine symbol numbers (1 Flag ... 6 Bell) for cells 1 to
// 9. The hands take them in turn, starting again after the last. It speaks
// the player's language from the build tree's catalogues. Usage:
//   ScriptedGame <win.wav> <grid> [<grid> ...]

#include "game/Grid.h"
#include "sound/AlsaWaveOut.h"
#include "sound/RiffFileReader.h"
#include "sound/WavePlayer.h"
#include "tests/kit/fakes/FakeRandom.h"
#include "ui/hand/HandClock.h"
#include "ui/hand/SpinTiming.h"
#include "ui/mainwindow/FrmMain.h"
#include "ui/platform/PlayerLanguage.h"
#include "ui/platform/QtEventPump.h"
#include "ui/platform/QtMessageSink.h"

#include <QApplication>
#include <QStyleFactory>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using reelmark::CellCount;
using reelmark::FramesPerPhase;
using reelmark::SymbolId;

// Draws per hand, and which of them are the final symbols: phase k draws
// FramesPerPhase x (10 - k) animation symbols, then cell k's final one.
struct HandDraws {
    int total = 0;
    std::array<int, CellCount> finals{};
};

constexpr HandDraws handDraws()
{
    HandDraws draws;
    for (int phase = 1; phase <= CellCount; ++phase) {
        draws.total += FramesPerPhase * (CellCount + 1 - phase);
        draws.finals[static_cast<std::size_t>(phase - 1)] = draws.total++;
    }
    return draws;
}

constexpr HandDraws PerHand = handDraws();
static_assert(PerHand.total == 684);

std::vector<std::array<SymbolId, CellCount>> gridsOf(int argc, char *argv[])
{
    std::vector<std::array<SymbolId, CellCount>> grids;
    for (int i = 2; i < argc; ++i) {
        const std::string text = argv[i];
        if (text.size() != CellCount || text.find_first_not_of("123456") != std::string::npos) {
            std::fprintf(stderr, "not a grid of nine symbol numbers 1 to 6: %s\n", argv[i]);
            return {};
        }
        std::array<SymbolId, CellCount> grid{};
        for (std::size_t cell = 0; cell < CellCount; ++cell)
            grid[cell] = static_cast<SymbolId>(text[cell] - '0');
        grids.push_back(grid);
    }
    return grids;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    const reelmark::PlayerLanguage language(reelmark::playerLanguages(), QStringLiteral(REELMARK_TRANSLATIONS_DIR));
    const auto grids = gridsOf(argc, argv);
    if (argc < 3 || grids.empty()) {
        std::fprintf(stderr, "usage: ScriptedGame <win.wav> <grid> [<grid> ...]\n");
        return 2;
    }

    // Between the final symbols the grid flashes through these.
    const auto flashing = reelmark::symbolsInTurn({SymbolId::Target, SymbolId::Bell, SymbolId::Globe});
    reelmark::ScriptedRandom random([&](int draw) {
        const int inHand = draw % PerHand.total;
        const auto &grid = grids[static_cast<std::size_t>(draw / PerHand.total) % grids.size()];
        for (std::size_t cell = 0; cell < CellCount; ++cell)
            if (PerHand.finals[cell] == inHand)
                return reelmark::valueOf(grid[cell]);
        return flashing(draw);
    });
    reelmark::QtMessageSink messages;
    reelmark::QtEventPump events;
    reelmark::RiffFileReader files;
    reelmark::AlsaWaveOut device;
    reelmark::WavePlayer winSound(files, device, messages, events);
    reelmark::SteadyHandClock handClock;
    reelmark::FrmMain window(random, winSound, messages, handClock, argv[1]);
    window.show();
    return QApplication::exec();
}
