// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Times the win sound against ALSA's file plugin over the null device (no
// sound card, no real-time playing): loading, the hand-over of the buffer to
// ALSA, and how soon PlayWave's wait ends once the device has finished.
#include "tests/kit/fakes/CallLog.h"
#include "tests/kit/fakes/FakeWaveOutDevice.h"
#include "tests/kit/fakes/RecordingMessageSink.h"
#include "tests/kit/fakes/ScriptedEventPump.h"
#include "tests/kit/fakes/WatchedDevice.h"
#include "tests/kit/fixtures/RiffBytes.h"
#include "tests/kit/fixtures/TempDirectory.h"
#include "tests/kit/rigs/AlsaRouting.h"

#include "sound/AlsaWaveOut.h"
#include "sound/RiffFileReader.h"
#include "sound/WavePlayer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <thread>

namespace reelmark {
namespace {

using Clock = std::chrono::steady_clock;

std::filesystem::path playedFile;

double secondsBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

struct Samples {
    double sumSeconds = 0;
    double maxSeconds = 0;
    long count = 0;

    void add(double seconds)
    {
        sumSeconds += seconds;
        maxSeconds = std::max(maxSeconds, seconds);
        ++count;
    }
    double meanMicroseconds() const { return count == 0 ? 0.0 : sumSeconds / static_cast<double>(count) * 1e6; }
};

void loadWinSound(benchmark::State &state)
{
    CallLog log;
    RiffFileReader files;
    AlsaWaveOut alsa;
    FakeWaveOutDevice fake(log);
    const bool askAlsa = state.range(0) != 0;
    RecordingMessageSink messages(log);
    ScriptedEventPump events; // handles no events, logs nowhere
    WavePlayer player(files, askAlsa ? static_cast<WaveOutDevice &>(alsa) : fake, messages, events);
    for (auto _ : state) {
        if (!player.LoadWave(REELMARK_WIN_SOUND_FILE))
            state.SkipWithError("the win sound did not load");
        log.clear();
    }
    state.SetLabel(askAlsa ? "format asked of ALSA" : "fake device");
}
BENCHMARK(loadWinSound)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A legal file whose "fmt " and "data" chunks come after 256 MiB of chunks of
// size 0, which the chunk search walks one by one.
std::filesystem::path writeZeroChunkFile(const std::filesystem::path &folder)
{
    constexpr std::uint32_t ZeroChunkBytes = 256U << 20U;
    const Bytes tail = join({chunk("fmt ", formatBody(pcmWaveFormat(1, 8000, 8))), chunk("data", sampleBytes(16, 1))});
    const std::filesystem::path file = folder / "zero-chunks.wav";
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    const Bytes head = join(
        {text("RIFF"), littleEndian32(static_cast<std::uint32_t>(4 + ZeroChunkBytes + tail.size())), text("WAVE")});
    out.write(reinterpret_cast<const char *>(head.data()), static_cast<std::streamsize>(head.size()));
    Bytes block;
    for (int k = 0; k < 1 << 17; ++k) {
        const Bytes empty = chunk("ZERO", {});
        block.insert(block.end(), empty.begin(), empty.end());
    }
    for (std::uint32_t written = 0; written < ZeroChunkBytes; written += static_cast<std::uint32_t>(block.size()))
        out.write(reinterpret_cast<const char *>(block.data()), static_cast<std::streamsize>(block.size()));
    out.write(reinterpret_cast<const char *>(tail.data()), static_cast<std::streamsize>(tail.size()));
    return file;
}

void loadFileOfZeroSizeChunks(benchmark::State &state)
{
    const TempDirectory directory;
    const std::string path = writeZeroChunkFile(directory.path()).string();
    CallLog log;
    RiffFileReader files;
    FakeWaveOutDevice device(log);
    RecordingMessageSink messages(log);
    ScriptedEventPump events; // handles no events, logs nowhere
    WavePlayer player(files, device, messages, events);
    for (auto _ : state) {
        if (!player.LoadWave(path))
            state.SkipWithError("the file did not load");
        log.clear();
    }
}
BENCHMARK(loadFileOfZeroSizeChunks)->Unit(benchmark::kMillisecond)->Iterations(5);

// Watches, from a thread of its own, for the first played bytes to reach the
// file plugin's output and for the done bit, until finished.
class Watcher {
public:
    struct Seen {
        std::optional<Clock::time_point> firstBytes;
        std::optional<Clock::time_point> done;
    };

    explicit Watcher(const WaveHeader &header)
        : m_thread([this, &header] { watch(header); })
    {
    }
    Watcher(const Watcher &) = delete;
    Watcher &operator=(const Watcher &) = delete;
    ~Watcher() { finish(); }

    Seen finish()
    {
        m_quit = true;
        if (m_thread.joinable())
            m_thread.join();
        return m_seen;
    }

private:
    // The done bit is looked at on every turn, the file (a system call) now and
    // then, so that the short time the bit is set is not missed.
    void watch(const WaveHeader &header)
    {
        for (unsigned turn = 0; !m_quit.load(); ++turn) {
            if (!m_seen.done && header.isDone())
                m_seen.done = Clock::now();
            std::error_code error;
            if (!m_seen.firstBytes && turn % 64 == 0 && std::filesystem::file_size(playedFile, error) > 0 && !error)
                m_seen.firstBytes = Clock::now();
        }
    }

    Seen m_seen;
    std::atomic<bool> m_quit{false};
    std::thread m_thread;
};

// The argument is the pause of the pump in microseconds: 0 polls flat out,
// 1000 is what the window's pump does.
void playWinSound(benchmark::State &state)
{
    CallLog log;
    RiffFileReader files;
    AlsaWaveOut alsa;
    WatchedDevice device(alsa);
    RecordingMessageSink messages(log);
    // Handles no events; sleeps as long as the window's pump may take.
    ScriptedEventPump events;
    const std::chrono::microseconds pumpPause(state.range(0));
    if (pumpPause.count() > 0)
        events.onPump = [pumpPause](int) { std::this_thread::sleep_for(pumpPause); };
    WavePlayer player(files, device, messages, events);

    double handOver = 0;
    Samples firstBytes;
    Samples doneToWaitEnd;
    Samples doneToReturn;
    for (auto _ : state) {
        std::filesystem::remove(playedFile);
        if (!player.LoadWave(REELMARK_WIN_SOUND_FILE)) {
            state.SkipWithError("the win sound did not load");
            break;
        }
        Watcher watcher(player.waveHeader());
        const Clock::time_point start = Clock::now();
        player.PlayWave();
        const Clock::time_point end = Clock::now();
        const Watcher::Seen seen = watcher.finish();
        if (!log.empty())
            break;
        state.SetIterationTime(secondsBetween(start, end));
        handOver += secondsBetween(start, device.writeReturnedAt);
        if (seen.firstBytes)
            firstBytes.add(secondsBetween(start, *seen.firstBytes));
        // On a loaded machine the watcher may not run while the bit is set.
        if (seen.done) {
            doneToWaitEnd.add(secondsBetween(*seen.done, device.unprepareCalledAt));
            doneToReturn.add(secondsBetween(*seen.done, end));
        }
    }
    if (!log.empty())
        state.SkipWithError(log.front().c_str());
    const auto averageMicroseconds = [](double seconds) {
        return benchmark::Counter(seconds * 1e6, benchmark::Counter::kAvgIterations);
    };
    state.counters["handover_us"] = averageMicroseconds(handOver);
    state.counters["first_bytes_us"] = firstBytes.meanMicroseconds();
    state.counters["done_seen"] = static_cast<double>(doneToWaitEnd.count);
    state.counters["done_to_wait_end_us"] = doneToWaitEnd.meanMicroseconds();
    state.counters["done_to_wait_end_max_us"] = doneToWaitEnd.maxSeconds * 1e6;
    state.counters["done_to_return_us"] = doneToReturn.meanMicroseconds();
}
BENCHMARK(playWinSound)->Arg(0)->Arg(1000)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace reelmark

int main(int argc, char **argv)
{
    const reelmark::TempDirectory directory;
    reelmark::playedFile = directory.path() / "played.raw";
    reelmark::routeDefaultDevice(directory.path() / "asound.conf", reelmark::filePluginOverNull(reelmark::playedFile));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
