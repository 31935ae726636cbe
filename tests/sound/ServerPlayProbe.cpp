// Measures the win sound on a private PipeWire server, as a player's desktop
// routes it (see PipeWireTest.cpp): how long after the chime's length
// PlayWave returns, over a number of plays, and how long stopping takes
// while the chime plays and when the stream stalls.
// Usage: sound_server_probe [PLAYS] [--as-configured]   (default 30 plays)
// With --as-configured it starts no server and plays on ALSA's "default"
// device as the environment configures it (ALSA_CONFIG_PATH), for a server
// started by hand, and leaves out the stalled stream.
#include "AlsaRouting.h"
#include "CallLog.h"
#include "PlayAndStop.h"
#include "PrivatePipeWire.h"
#include "RecordingMessageSink.h"
#include "ScriptedEventPump.h"
#include "WriteClockDevice.h"

#include "sound/AlsaWaveOut.h"
#include "sound/RiffFileReader.h"
#include "sound/WavePlayer.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace reelmark {
namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

// The win sound: 16-bit mono at 44.1 kHz.
constexpr double ChimeBytesPerMillisecond = 44100 * 2 / 1000.0;

struct Rig {
    CallLog log;
    RiffFileReader files;
    AlsaWaveOut alsa;
    WriteClockDevice device{alsa};
    RecordingMessageSink messages{log};
    ScriptedEventPump events{log};
    WavePlayer player{files, device, messages, events};

    Rig() { events.logCalls = false; }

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
    std::vector<double> stops;
    {
        Rig rig;
        for (int play = 0; play < plays; ++play) {
            const double chime = rig.chimeMilliseconds();
            const Clock::time_point start = Clock::now();
            rig.player.PlayWave();
            const Clock::time_point end = Clock::now();
            late.push_back(Milliseconds(end - start).count() - chime);
            lateAfterWrite.push_back(Milliseconds(end - rig.device.written).count() - chime);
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
