// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Measures the win sound on a private PipeWire server, as a player's desktop
// routes it (see AlsaWaveOutPipeWireTest.cpp): how long after the chime's length
// PlayWave returns, over a number of plays, and how long stopping takes
// while the chime plays and when the stream stalls.
// Usage: ServerPlayProbe [PLAYS] [--as-configured]   (default 30 plays)
// With --as-configured it starts no server and plays on ALSA's "default"
// device as the environment configures it (ALSA_CONFIG_PATH), for a server
// started by hand, and leaves out the stalled stream.
#include "tests/kit/fixtures/PlayAndStop.h"
#include "tests/kit/rigs/AlsaPlayerRig.h"
#include "tests/kit/rigs/AlsaRouting.h"
#include "tests/kit/rigs/PrivatePipeWire.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace reelmark {
namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

// The win sound: 16-bit mono at 44.1 kHz.
constexpr unsigned ChimeRate = 44100;
constexpr double ChimeBytesPerMillisecond = ChimeRate * 2 / 1000.0;
static_assert(PrivatePipeWire::RecordingRate == ChimeRate, "recorded and played samples compare one to one");
// A recorded sample above this is part of the chime, not silence.
constexpr int LoudLevel = 1000;

struct Rig : AlsaPlayerRig {
    double chimeMilliseconds()
    {
        if (!player.LoadWave(REELMARK_WIN_SOUND_FILE)) {
            std::fprintf(stderr, "the win sound did not load\n");
            std::exit(1);
        }
        return static_cast<double>(player.waveData().size()) / ChimeBytesPerMillisecond;
    }

    // Plays the loaded sound and stops it after `after`: how long PlayWave
    // took from the stop.
    double stopAfter(Clock::duration after)
    {
        return Milliseconds(playAndStopAfter(player, events, after).value_or(Clock::duration::zero())).count();
    }
};

void printFigures(const char *what, std::vector<double> figures)
{
    std::sort(figures.begin(), figures.end());
    std::printf("%-52s min %7.1f  median %7.1f  max %7.1f ms  (%zu)\n", what, figures.front(),
                figures[figures.size() / 2], figures.back(), figures.size());
}

} // namespace
} // namespace reelmark

int main(int argc, char **argv)
{
    using namespace reelmark;
    const int plays = argc > 1 ? std::atoi(argv[1]) : 30;
    const bool asConfigured = argc > 2 && std::string(argv[2]) == "--as-configured";
    std::optional<PrivatePipeWire> server;
    if (!asConfigured) {
        server.emplace();
        routeDefaultDevice(server->folder() / "asound.conf", PrivatePipeWire::alsaDefinition());
    }

    std::vector<double> late;
    std::vector<double> lateAfterWrite;
    std::vector<double> lateAfterHeard;
    std::vector<double> stops;
    {
        Rig rig;
        // The sink's monitor, recorded throughout: how much of it was there
        // when PlayWave returned, against where the chime ends in it (its
        // last loud sample and the quiet tail after it), tells how long
        // after the chime was heard to its end PlayWave returned, by the
        // sink's own clock.
        std::vector<std::size_t> recordedAtReturn;
        // The chime's quiet tail after its last loud sample still belongs to it.
        rig.chimeMilliseconds();
        const std::vector<std::uint8_t> &chimeBytes = rig.player.waveData();
        std::size_t chimeLastLoud = 0;
        for (std::size_t k = 0; k + 1 < chimeBytes.size(); k += 2)
            if (std::abs(static_cast<int>(static_cast<std::int16_t>(chimeBytes[k] | chimeBytes[k + 1] << 8))) >
                LoudLevel)
                chimeLastLoud = k / 2;
        const double tailSamples = static_cast<double>(chimeBytes.size() / 2 - chimeLastLoud);
        if (server)
            server->startRecording();
        for (int play = 0; play < plays; ++play) {
            const double chime = rig.chimeMilliseconds();
            const Clock::time_point start = Clock::now();
            rig.player.PlayWave();
            const Clock::time_point end = Clock::now();
            if (server)
                recordedAtReturn.push_back(server->recordedSamples());
            late.push_back(Milliseconds(end - start).count() - chime);
            lateAfterWrite.push_back(Milliseconds(end - rig.device.writeCalledAt).count() - chime);
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
        }
        if (server) {
            const std::vector<std::int16_t> recorded = server->stopRecording();
            std::size_t from = 0;
            for (const std::size_t atReturn : recordedAtReturn) {
                const std::size_t to = std::min(recorded.size(), atReturn + ChimeRate / 4);
                std::size_t lastLoud = from;
                for (std::size_t k = from; k < to; ++k)
                    if (std::abs(static_cast<int>(recorded[k])) > LoudLevel)
                        lastLoud = k;
                lateAfterHeard.push_back((static_cast<double>(atReturn) - static_cast<double>(lastLoud) - tailSamples) *
                                         1000.0 / ChimeRate);
                from = to;
            }
        }
        for (int play = 0; play < 10; ++play) {
            rig.chimeMilliseconds();
            stops.push_back(rig.stopAfter(std::chrono::milliseconds(200)));
        }
        if (!rig.log.empty())
            std::printf("messages: %s ...\n", rig.log.front().c_str());
    }
    printFigures("PlayWave time beyond the chime's length", late);
    printFigures("  counted from the hand-over of the buffer", lateAfterWrite);
    if (!lateAfterHeard.empty())
        printFigures("PlayWave return after the chime's end, as recorded", lateAfterHeard);
    printFigures("stopPlayback 200 ms into the chime, to return", stops);

    if (asConfigured)
        return 0;
    server->stopSessionManager();
    std::vector<double> stalledStops;
    {
        Rig rig;
        for (int play = 0; play < 10; ++play) {
            rig.chimeMilliseconds();
            stalledStops.push_back(rig.stopAfter(std::chrono::milliseconds(300)));
        }
    }
    printFigures("stopPlayback with the stream stalled, to return", stalledStops);
    forgetAlsaConfiguration();
    return 0;
}
