// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The win sound through a real sound server: ALSA's "default" device routed,
// as on a Debian desktop, through the pipewire-alsa plugin to a private
// PipeWire with a null sink, whose monitor is recorded: AlsaWaveOut under the
// WavePlayer, as the game plays, with the stream names a mixer shows.

#include "tests/kit/fixtures/PlayAndStop.h"
#include "tests/kit/rigs/AlsaPlayerRig.h"
#include "tests/kit/rigs/AlsaRouting.h"
#include "tests/kit/rigs/MachineStallWatch.h"
#include "tests/kit/rigs/PrivatePipeWire.h"

#include "sound/SoundStreamNames.h"
#include "sound/WavePlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <numeric>
#include <optional>
#include <string_view>
#include <thread>

#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace reelmark {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// The win sound: 16-bit mono at 44.1 kHz.
constexpr unsigned ChimeRate = 44100;
constexpr std::int16_t LoudLevel = 1000;
constexpr std::size_t EnvelopeWindow = ChimeRate / 100; // 10 ms
static_assert(PrivatePipeWire::RecordingRate == ChimeRate, "recorded and played samples compare one to one");
// A machine that stood still longer than this while the chime played (a
// virtual machine whose host stopped it) leaves a gap or a hole in what the
// sink played that the game did not make: that play is not judged, and the
// chime is played again, up to Attempts times in all.
constexpr auto StallAllowance = milliseconds(20);
constexpr int Attempts = 20;

bool inCi()
{
    const char *ci = std::getenv("CI");
    return ci != nullptr && std::string_view(ci) == "true";
}

std::vector<std::int16_t> samples16(const std::vector<std::uint8_t> &bytes)
{
    std::vector<std::int16_t> samples(bytes.size() / 2);
    for (std::size_t k = 0; k < samples.size(); ++k)
        samples[k] = static_cast<std::int16_t>(bytes[2 * k] | bytes[2 * k + 1] << 8);
    return samples;
}

// The span from the first to the last sample above LoudLevel, if any.
std::optional<std::pair<std::size_t, std::size_t>> loudSpan(const std::vector<std::int16_t> &samples)
{
    const auto loud = [](std::int16_t s) { return std::abs(static_cast<int>(s)) > LoudLevel; };
    const auto first = std::find_if(samples.begin(), samples.end(), loud);
    if (first == samples.end())
        return std::nullopt;
    const auto last = std::find_if(samples.rbegin(), samples.rend(), loud);
    return std::pair{static_cast<std::size_t>(first - samples.begin()),
                     static_cast<std::size_t>(samples.rend() - last)};
}

// Root mean square level of each window from `start`, `count` windows.
std::vector<double> envelope(const std::vector<std::int16_t> &samples, std::size_t start, std::size_t count)
{
    std::vector<double> levels;
    for (std::size_t w = 0; w < count; ++w) {
        double sum = 0;
        for (std::size_t k = start + w * EnvelopeWindow; k < start + (w + 1) * EnvelopeWindow; ++k) {
            const double s = k < samples.size() ? samples[k] : 0;
            sum += s * s;
        }
        levels.push_back(std::sqrt(sum / EnvelopeWindow));
    }
    return levels;
}

double correlation(const std::vector<double> &a, const std::vector<double> &b)
{
    const double meanA = std::accumulate(a.begin(), a.end(), 0.0) / static_cast<double>(a.size());
    const double meanB = std::accumulate(b.begin(), b.end(), 0.0) / static_cast<double>(b.size());
    double ab = 0, aa = 0, bb = 0;
    for (std::size_t k = 0; k < a.size(); ++k) {
        ab += (a[k] - meanA) * (b[k] - meanB);
        aa += (a[k] - meanA) * (a[k] - meanA);
        bb += (b[k] - meanB) * (b[k] - meanB);
    }
    return aa == 0 || bb == 0 ? 0 : ab / std::sqrt(aa * bb);
}

class PipeWireDefaultDevice : public testing::Test {
protected:
    void SetUp() override
    {
        if (!PrivatePipeWire::installed()) {
            if (inCi())
                FAIL() << "PipeWire, WirePlumber, pipewire-pulse, pipewire-alsa or pulseaudio-utils is missing: "
                          "tools/setup.sh installs them";
            GTEST_SKIP() << "PipeWire is not installed (tools/setup.sh installs it)";
        }
        try {
            server.emplace();
        } catch (const std::runtime_error &error) {
            FAIL() << "the private PipeWire server did not start: " << error.what();
        }
        routeDefaultDevice(server->folder() / "asound.conf", PrivatePipeWire::alsaDefinition());
    }

    void TearDown() override { forgetAlsaConfiguration(); }

    // Loads the win sound and returns its samples.
    std::vector<std::int16_t> loadChime()
    {
        EXPECT_TRUE(player.LoadWave(REELMARK_WIN_SOUND_FILE));
        return samples16(player.waveData());
    }

    // One play of the chime, loaded anew as the game does for each win, and
    // what the sink played meanwhile.
    struct Hearing {
        Clock::duration took; // from the hand-over of the buffer to PlayWave's return
        std::vector<std::int16_t> recorded;
        std::chrono::microseconds longestStall; // the machine standing still meanwhile
    };
    Hearing playAndRecord()
    {
        const std::size_t chimeSamples = loadChime().size();
        server->startRecording();
        const std::size_t recordedBefore = server->recordedSamples();
        MachineStallWatch watch;
        player.PlayWave();
        // From the hand-over: opening the device on a busy machine is no
        // part of the sound.
        const Clock::duration took = Clock::now() - device.writeCalledAt;
        // The recording grows at the sink's pace, behind the sound on a
        // loaded machine: it is stopped once it holds the chime and a fifth
        // of a second after.
        const std::size_t recordedEnough = recordedBefore + chimeSamples + ChimeRate / 5;
        for (int wait = 0; wait < 500 && server->recordedSamples() < recordedEnough; ++wait)
            std::this_thread::sleep_for(milliseconds(10));
        watch.stop();
        return Hearing{took, server->stopRecording(), watch.longestStall()};
    }

    // How long PlayWave took to return after a stop `after` into the sound.
    Clock::duration stopTime(Clock::duration after)
    {
        const std::optional<Clock::duration> took = playAndStopAfter(player, events, after);
        EXPECT_TRUE(took.has_value()) << "the sound ended before the stop";
        return took.value_or(Clock::duration::zero());
    }

    // One play of the chime during which the sink was removed.
    struct SinkRemoval {
        Clock::time_point removedAt;
        Clock::time_point chimeEnd; // when the chime would have ended, from the hand-over
        std::optional<Clock::time_point> stoppedAt;
        Clock::time_point returnedAt;

        // The later of the removal and the chime's own end.
        Clock::time_point due() const { return std::max(removedAt, chimeEnd); }
        int millisecondsAfterDue() const
        {
            return static_cast<int>(std::chrono::duration_cast<milliseconds>(returnedAt - due()).count());
        }
    };
    // Plays the chime, removes the sink `removeAfter` the hand-over and, with
    // `stopAfter`, stops the sound that long after the removal, as Quit does.
    SinkRemoval playRemovingTheSink(Clock::duration removeAfter, std::optional<Clock::duration> stopAfter)
    {
        const std::size_t chimeSamples = loadChime().size();
        const auto chimeLength = std::chrono::microseconds(chimeSamples * 1'000'000 / ChimeRate);
        SinkRemoval removal;
        std::optional<Clock::time_point> removedAt;
        events.onPump = [&](int) {
            if (!removedAt && device.writeCalledAt != Clock::time_point{} &&
                Clock::now() - device.writeCalledAt >= removeAfter) {
                server->removeSink();
                removedAt = Clock::now();
            }
            if (removedAt && stopAfter && !removal.stoppedAt && Clock::now() - *removedAt >= *stopAfter) {
                removal.stoppedAt = Clock::now();
                player.stopPlayback();
            }
            // Ends a sound that would never end, so that the test fails
            // rather than hangs.
            if (removedAt && Clock::now() - *removedAt > std::chrono::seconds(3))
                player.stopPlayback();
        };
        player.PlayWave();
        removal.returnedAt = Clock::now();
        events.onPump = nullptr;
        EXPECT_TRUE(removedAt.has_value()) << "the sound ended before the sink went";
        removal.removedAt = removedAt.value_or(removal.returnedAt);
        removal.chimeEnd = device.writeCalledAt + chimeLength;
        return removal;
    }

    std::optional<PrivatePipeWire> server;
    AlsaPlayerRig rig;
    const CallLog &log = rig.log;
    ScriptedEventPump &events = rig.events;
    const WatchedDevice &device = rig.device;
    WavePlayer &player = rig.player;
};

TEST_F(PipeWireDefaultDevice, playsTheChimeInOrderAndReturnsSoonAfterItsEnd)
{
    const std::vector<std::int16_t> chime = loadChime();
    const auto chimeLength = std::chrono::microseconds(chime.size() * 1'000'000 / ChimeRate);

    std::optional<Hearing> hearing;
    int stillPlays = 0;
    while (!hearing && stillPlays < Attempts) {
        Hearing play = playAndRecord();
        if (play.longestStall > StallAllowance)
            ++stillPlays;
        else
            hearing = std::move(play);
    }
    RecordProperty("playsOnAStillMachine", stillPlays);
    if (!hearing)
        GTEST_SKIP() << "the machine stood still for more than " << StallAllowance.count() << " ms during each of "
                     << Attempts << " plays: nothing to judge";
    const Clock::duration took = hearing->took;
    const std::vector<std::int16_t> &recorded = hearing->recorded;

    EXPECT_EQ(log, CallLog{}) << "no message";
    EXPECT_GE(took, chimeLength) << "returned before the chime could have ended";
    EXPECT_LE(took, chimeLength + milliseconds(250)) << "returned late";
    RecordProperty("lateMilliseconds",
                   static_cast<int>(std::chrono::duration_cast<milliseconds>(took - chimeLength).count()));

    const auto heard = loudSpan(recorded);
    const auto played = loudSpan(chime);
    ASSERT_TRUE(played.has_value());
    ASSERT_TRUE(heard.has_value()) << "only silence reached the sink";
    const auto spanOf = [](const std::pair<std::size_t, std::size_t> &span) {
        return static_cast<long>(span.second - span.first);
    };
    EXPECT_NEAR(spanOf(*heard), spanOf(*played), ChimeRate * 30 / 1000) << "not the whole chime, or more";
    const std::size_t windows = static_cast<std::size_t>(spanOf(*played)) / EnvelopeWindow;
    EXPECT_GT(correlation(envelope(recorded, heard->first, windows), envelope(chime, played->first, windows)), 0.9)
        << "the notes did not come in their order";
}

TEST_F(PipeWireDefaultDevice, stopPlaybackDuringTheChimeReturnsPromptly)
{
    loadChime();
    const Clock::duration stopTook = stopTime(milliseconds(200));
    EXPECT_LT(stopTook, milliseconds(500));
    EXPECT_EQ(log, CallLog{}) << "no message";
}

// Without a session manager the stream is never linked to a sink: the server
// takes no samples, and the sound would never end.
TEST_F(PipeWireDefaultDevice, stopPlaybackReturnsPromptlyWhenTheStreamStalls)
{
    server->stopSessionManager();
    loadChime();
    const Clock::duration stopTook = stopTime(milliseconds(300));
    EXPECT_LT(stopTook, milliseconds(500));
    RecordProperty("stopMilliseconds", static_cast<int>(std::chrono::duration_cast<milliseconds>(stopTook).count()));
}

// The server going away in the middle of the chime is a device that
// disappears: the sound ends there, and PlayWave returns by itself.
TEST_F(PipeWireDefaultDevice, theServerGoingAwayEndsTheSound)
{
    loadChime();
    std::optional<Clock::time_point> goneAt;
    const Clock::time_point start = Clock::now();
    events.onPump = [&](int) {
        if (!goneAt && Clock::now() - start >= milliseconds(150)) {
            server->stopServer();
            goneAt = Clock::now();
        }
        // Ends a sound that would never end, so that the test fails rather
        // than hangs.
        if (goneAt && Clock::now() - *goneAt > std::chrono::seconds(3))
            player.stopPlayback();
    };

    player.PlayWave();
    const Clock::time_point returnedAt = Clock::now();

    ASSERT_TRUE(goneAt.has_value()) << "the sound ended before the server went";
    EXPECT_LT(returnedAt - *goneAt, milliseconds(500));
    RecordProperty("returnMilliseconds",
                   static_cast<int>(std::chrono::duration_cast<milliseconds>(returnedAt - *goneAt).count()));
}

// A headset pulled out mid-chime, as the player's desktop has it: pipewire-pulse
// puts a null sink in place of the last one gone and the session manager moves
// the stream there, so the chime plays on into nothing and ends on time. No
// box, and at most the one line of a stalled stream in the log.
TEST_F(PipeWireDefaultDevice, theSinkRemovedDuringTheChimeEndsTheSoundSoonAfter)
{
    const SinkRemoval removal = playRemovingTheSink(milliseconds(200), std::nullopt);

    EXPECT_LT(removal.returnedAt - removal.due(), milliseconds(500));
    EXPECT_EQ(log, CallLog{}) << "no message";
    ASSERT_LE(rig.diagnostics.lines.size(), 1U);
    for (const std::string &line : rig.diagnostics.lines)
        EXPECT_TRUE(line.starts_with("Wave Error: the sound did not play to its end")) << line;
    RecordProperty("returnAfterDueMilliseconds", removal.millisecondsAfterDue());
}

// With no sink left at all (a server without pipewire-pulse's stand-in) the
// stream is linked to nothing and takes no more samples: the sound gives up
// by itself soon after the later of the removal and the chime's own end, with
// no box and one line in the log.
TEST_F(PipeWireDefaultDevice, theLastSinkRemovedDuringTheChimeEndsTheSoundSoonAfter)
{
    server->keepNoStandInSink();
    const SinkRemoval removal = playRemovingTheSink(milliseconds(200), std::nullopt);

    EXPECT_LT(removal.returnedAt - removal.due(), milliseconds(500));
    EXPECT_EQ(log, CallLog{}) << "no message";
    ASSERT_EQ(rig.diagnostics.lines.size(), 1U);
    EXPECT_TRUE(rig.diagnostics.lines[0].starts_with("Wave Error: the sound did not play to its end"))
        << rig.diagnostics.lines[0];
    RecordProperty("logLine", rig.diagnostics.lines[0]);
    RecordProperty("returnAfterDueMilliseconds", removal.millisecondsAfterDue());
}

// Quit while the stream waits for a sink that is gone, long before the sound
// would give up by itself: the stop is not held back by the wait.
TEST_F(PipeWireDefaultDevice, stopPlaybackAfterTheLastSinkIsRemovedReturnsPromptly)
{
    server->keepNoStandInSink();
    const SinkRemoval removal = playRemovingTheSink(milliseconds(50), milliseconds(50));

    ASSERT_TRUE(removal.stoppedAt.has_value()) << "the sound ended before the stop";
    EXPECT_LT(removal.returnedAt - *removal.stoppedAt, milliseconds(500));
    EXPECT_EQ(log, CallLog{}) << "no message";
    RecordProperty(
        "stopMilliseconds",
        static_cast<int>(std::chrono::duration_cast<milliseconds>(removal.returnedAt - *removal.stoppedAt).count()));
}

// With the server gone the next win meets the sound box of a device that
// cannot play; once it is back, the next chime reaches its sink again.
TEST_F(PipeWireDefaultDevice, withTheServerGoneTheNextChimeIsReportedAndOnceBackItPlays)
{
    server->stopServer();
    EXPECT_FALSE(player.LoadWave(REELMARK_WIN_SOUND_FILE));
    player.PlayWave();
    EXPECT_EQ(log, (CallLog{"box.show Stop: Format not supported by Wave device. [Wave Data Error]"}));

    server->startServer();
    rig.log.clear();
    std::optional<Hearing> hearing;
    for (int attempt = 0; attempt < Attempts && !hearing; ++attempt) {
        Hearing play = playAndRecord();
        if (play.longestStall <= StallAllowance)
            hearing = std::move(play);
    }
    ASSERT_TRUE(hearing.has_value()) << "the machine stood still during every play";
    EXPECT_EQ(log, CallLog{}) << "no message";
    EXPECT_TRUE(loudSpan(hearing->recorded).has_value()) << "only silence reached the sink";
}

// The sink-inputs as a PulseAudio mixer (pavucontrol, GNOME Settings) lists
// them: each one's text, as pactl prints it.
std::vector<std::string> sinkInputs()
{
    const std::string text = runCommand("pactl list sink-inputs").output;
    std::vector<std::string> inputs;
    for (std::size_t at = text.find("Sink Input #"); at != std::string::npos;) {
        const std::size_t next = text.find("Sink Input #", at + 1);
        inputs.push_back(text.substr(at, next == std::string::npos ? std::string::npos : next - at));
        at = next;
    }
    return inputs;
}

// The names the game gives its stream at start, for as long as this lives.
class NamedStream {
public:
    // `playerValue`: what the player had set in PIPEWIRE_ALSA.
    explicit NamedStream(const std::optional<std::string> &playerValue = std::nullopt)
    {
        for (const char *name : {"PIPEWIRE_ALSA", "PULSE_PROP"}) {
            const char *value = std::getenv(name);
            m_saved.emplace_back(name, value == nullptr ? std::nullopt : std::optional<std::string>(value));
            ::unsetenv(name);
        }
        if (playerValue)
            ::setenv("PIPEWIRE_ALSA", playerValue->c_str(), 1);
        nameSoundStreams({"Reelmark", "io.github.reelmark.Reelmark", "io.github.reelmark.Reelmark"});
    }
    NamedStream(const NamedStream &) = delete;
    NamedStream &operator=(const NamedStream &) = delete;
    ~NamedStream()
    {
        for (const auto &[name, value] : m_saved)
            value ? ::setenv(name.c_str(), value->c_str(), 1) : ::unsetenv(name.c_str());
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> m_saved;
};

// Plays the chime and runs `whilePlaying` once with the stream's text, as soon
// as the mixers list it.
void playSeeingTheStream(WavePlayer &player, ScriptedEventPump &events,
                         const std::function<void(const std::string &)> &whilePlaying)
{
    bool seen = false;
    events.onPump = [&](int) {
        if (seen)
            return;
        const std::vector<std::string> inputs = sinkInputs();
        if (inputs.size() == 1) {
            seen = true;
            whilePlaying(inputs[0]);
        }
    };
    player.PlayWave();
    events.onPump = nullptr;
    EXPECT_TRUE(seen) << "the mixers never listed the chime's stream";
}

TEST_F(PipeWireDefaultDevice, theStreamNamesItselfToTheMixersWithoutARole)
{
    const NamedStream named;
    loadChime();
    std::string stream;
    playSeeingTheStream(player, events, [&](const std::string &text) { stream = text; });

    for (const char *property : {"application.name = \"Reelmark\"", "application.id = \"io.github.reelmark.Reelmark\"",
                                 "application.icon_name = \"io.github.reelmark.Reelmark\""})
        EXPECT_NE(stream.find(property), std::string::npos) << property << " missing in\n" << stream;
    // A role shared with other programs would share the player's mute too.
    EXPECT_EQ(stream.find("media.role"), std::string::npos) << stream;
}

// Values of PIPEWIRE_ALSA that PipeWire's own parser reads (a line ending of
// another system, a comment, a string left open) keep the player's key and
// ours: the stream shows the player's name and the game's id.
TEST_F(PipeWireDefaultDevice, thePlayersKeysReachTheMixersAsPipeWireReadsThem)
{
    for (const std::string value : {"{ application.name = \"Quiet\" }\r", "{ application.name = \"Quiet\" } # mine",
                                    "application.name = \"Quiet\" # mine", "application.name = \"Quiet"}) {
        SCOPED_TRACE(value);
        const NamedStream named(value);
        loadChime();
        std::string stream;
        playSeeingTheStream(player, events, [&](const std::string &text) { stream = text; });
        EXPECT_NE(stream.find("application.name = \"Quiet\""), std::string::npos) << stream;
        EXPECT_NE(stream.find("application.id = \"io.github.reelmark.Reelmark\""), std::string::npos) << stream;
    }
}

// The player hears a chime, then mutes the next one and lowers it in the mixer
// while it plays; the session manager keeps both for the stream's names and
// gives them to every later chime, of this run and of a new process, while the
// game stores nothing.
TEST_F(PipeWireDefaultDevice, aMuteAndVolumeSetInTheMixerHoldForLaterChimesAndRuns)
{
    const NamedStream named;
    // Heard before any mute: what the recording of a chime holds.
    ASSERT_TRUE(loudSpan(playAndRecord().recorded).has_value()) << "an unmuted chime never reached the sink";
    loadChime();
    playSeeingTheStream(player, events, [](const std::string &text) {
        // wpctl names a stream by its PipeWire id, not pactl's index.
        const std::size_t at = text.find("object.id = \"");
        ASSERT_NE(at, std::string::npos) << text;
        const std::size_t from = at + std::string("object.id = \"").size();
        const std::string id = text.substr(from, text.find('"', from) - from);
        EXPECT_EQ(runCommand("wpctl set-mute " + id + " 1").status, 0);
        EXPECT_EQ(runCommand("wpctl set-volume " + id + " 0.4").status, 0);
    });

    // The session manager restores the stream's settings a moment after the
    // mixers first list it: each look waits for them while the chime plays.
    const auto held = [](const std::string &text) {
        return text.find("Mute: yes") != std::string::npos && text.find("40%") != std::string::npos;
    };
    loadChime();
    std::string again;
    events.onPump = [&](int) {
        const std::vector<std::string> inputs = sinkInputs();
        if (inputs.size() == 1 && !held(again))
            again = inputs[0];
    };
    player.PlayWave();
    events.onPump = nullptr;
    EXPECT_TRUE(held(again)) << again;

    // Nothing of a muted chime reaches the sink, not even its first moment:
    // the session manager restores the kept mute before it links the stream.
    const Hearing muted = playAndRecord();
    const auto heard = loudSpan(muted.recorded);
    const std::size_t audible = heard ? heard->second - heard->first : 0;
    const auto peak = std::max_element(muted.recorded.begin(), muted.recorded.end(),
                                       [](std::int16_t a, std::int16_t b) { return std::abs(a) < std::abs(b); });
    RecordProperty("mutedChimeAudibleMilliseconds", static_cast<int>(audible * 1000 / ChimeRate));
    RecordProperty("mutedChimePeak", peak == muted.recorded.end() ? 0 : std::abs(static_cast<int>(*peak)));
    EXPECT_EQ(audible, 0U) << "the muted chime reached the sink for " << audible * 1000 / ChimeRate << " ms";

    // A later run: another process, with the names the game gives.
    const std::string command =
        std::string("\"") + REELMARK_CHIME_PLAYER + "\" " + REELMARK_WIN_SOUND_FILE + " >/dev/null 2>&1 &";
    ASSERT_EQ(runCommand(command).status, 0);
    std::string later;
    for (int look = 0; look < 200 && !held(later); ++look) {
        const std::vector<std::string> inputs = sinkInputs();
        if (!inputs.empty())
            later = inputs[0];
        else
            std::this_thread::sleep_for(milliseconds(10));
    }
    EXPECT_TRUE(held(later)) << "the later run's chime: " << later;
}

// A stop of the whole process, as a host gives a virtual machine, is seen by
// the watch that tells the chime's test which plays not to judge.
TEST(MachineStallWatchTest, seesTheProcessStoppedForAThirdOfASecond)
{
    MachineStallWatch watch;
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const timespec third{0, 333'000'000};
        ::kill(::getppid(), SIGSTOP);
        ::nanosleep(&third, nullptr);
        ::kill(::getppid(), SIGCONT);
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    std::this_thread::sleep_for(milliseconds(20)); // every watching thread wakes once after the stop
    watch.stop();
    // Far above the allowance, whatever part of the stop a thread spent
    // outside its nap.
    EXPECT_GE(watch.longestStall(), milliseconds(100));
}

// Whether the process is gone: no longer there, or a zombie that only waits
// to be reaped by whoever took it over.
bool processGone(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line))
        return true;
    const std::size_t close = line.rfind(')');
    return close == std::string::npos || close + 2 >= line.size() || line[close + 2] == 'Z' || line[close + 2] == 'X';
}

// CTest ends a test that runs past its time-out with SIGKILL, which runs no
// destructor: the server's programs must end all the same. A child process
// starts a server, says which programs run, and is killed.
TEST(PrivatePipeWireServer, endsWithTheProcessThatStartedItEvenWhenThatIsKilled)
{
    if (!PrivatePipeWire::installed()) {
        if (inCi())
            FAIL() << "PipeWire is missing: tools/setup.sh installs it";
        GTEST_SKIP() << "PipeWire is not installed (tools/setup.sh installs it)";
    }
    int channel[2];
    ASSERT_EQ(::pipe2(channel, O_CLOEXEC), 0); // the servers must not hold it open
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(channel[0]);
        try {
            const PrivatePipeWire server;
            const std::vector<pid_t> ids = server.processIds();
            const auto bytes = static_cast<ssize_t>(ids.size() * sizeof(pid_t));
            if (::write(channel[1], ids.data(), static_cast<std::size_t>(bytes)) != bytes)
                ::_exit(2);
            ::close(channel[1]);
            ::pause();
        } catch (...) {
        }
        ::_exit(1);
    }
    ::close(channel[1]);
    std::vector<pid_t> ids;
    pid_t id = 0;
    while (::read(channel[0], &id, sizeof id) == static_cast<ssize_t>(sizeof id))
        ids.push_back(id);
    ::close(channel[0]);

    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);

    ASSERT_EQ(ids.size(), 4U) << "the session bus, pipewire, wireplumber and pipewire-pulse";
    const Clock::time_point end = Clock::now() + std::chrono::seconds(5);
    for (const pid_t program : ids) {
        while (!processGone(program) && Clock::now() < end)
            std::this_thread::sleep_for(milliseconds(20));
        EXPECT_TRUE(processGone(program)) << "process " << program << " outlived the test that started it";
    }
}

} // namespace
} // namespace reelmark
