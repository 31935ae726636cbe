// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tests/kit/fixtures/RiffBytes.h"
#include "tests/kit/fixtures/TempDirectory.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace reelmark {

// A headless PipeWire sound server for this process alone, as a desktop runs
// it: its own session bus, pipewire, the WirePlumber session manager and the
// PulseAudio server pipewire-pulse, all in a runtime folder of their own, with
// a null sink as the default output, whose monitor the server itself copies
// into a pipe this reads. The process's environment points at it
// while this lives, and ALSA's "default" device can be routed to it. Its
// programs end with this process, even when it is killed (as by a test's
// time-out), so a test leaves no server running.
class PrivatePipeWire {
public:
    static constexpr const char *SinkName = "reelmark_test_sink";
    // The recording's rate: that of the game's sounds, so that recorded and
    // played samples compare one to one.
    static constexpr unsigned RecordingRate = 44100;

    // Whether the server's programs are installed.
    static bool installed();
    // Throws std::runtime_error, with the servers' logs, when it cannot start.
    PrivatePipeWire();
    PrivatePipeWire(const PrivatePipeWire &) = delete;
    PrivatePipeWire &operator=(const PrivatePipeWire &) = delete;
    ~PrivatePipeWire();

    // ALSA's "default" device as a desktop with pipewire-alsa defines it.
    static std::string alsaDefinition();

    // Ends the session manager: new streams then reach no sink and stall.
    void stopSessionManager();
    // Ends the server itself, as when a sound device goes away.
    void stopServer();
    // Starts the server again after stopServer(), with its null sink as the
    // default output; throws std::runtime_error as the constructor does.
    void startServer();
    // Takes the null sink away, as when a headset is pulled out: the server
    // then has no sink of its own.
    void removeSink();
    // Unloads pipewire-pulse's module-always-sink, which otherwise puts a
    // null sink in place once the last sink is gone (and the session manager
    // moves the streams there): then a removed sink leaves no sink at all.
    void keepNoStandInSink();

    // Records what the sink plays, by the sink's own clock, as signed 16-bit
    // mono samples at RecordingRate, and returns once samples arrive.
    void startRecording();
    // How many samples the recording holds so far.
    std::size_t recordedSamples();
    // Stops the recording and returns it, as 16-bit samples.
    std::vector<std::int16_t> stopRecording();

    const std::filesystem::path &folder() const { return m_folder.path(); }
    // The programs running now.
    std::vector<pid_t> processIds() const;

private:
    void startPrograms();
    void shutDown();
    void openMonitorPipe();
    // Takes what the server has written to the monitor's pipe, keeping it
    // while recording.
    void readMonitor();
    pid_t spawn(const std::string &name, const std::vector<std::string> &arguments);
    void stop(const std::string &name);
    void waitFor(const std::string &what, const std::function<bool()> &ready);
    std::string logs() const;

    TempDirectory m_folder;
    std::map<std::string, std::optional<std::string>> m_savedEnvironment;
    std::map<std::string, pid_t> m_processes;
    std::vector<std::string> m_startOrder;
    int m_monitor = -1; // the reading end of the pipe the server copies the sink's monitor into
    bool m_recording = false;
    std::vector<std::uint8_t> m_recorded;
};

// Runs a command line through the shell with this process's environment:
// its exit status and what it printed.
struct CommandResult {
    int status = -1;
    std::string output;
};
CommandResult runCommand(const std::string &commandLine);

} // namespace reelmark
