// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AlsaWaveOut.h"

#include "AlsaFormat.h"

#include <alsa/asoundlib.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

namespace reelmark {
namespace {

constexpr const char *DefaultDevice = "default";
constexpr unsigned BufferMicroseconds = 100'000;
constexpr unsigned PeriodMicroseconds = 10'000;
constexpr int MaxRecoveriesInARow = 3;
// The longest the playback thread waits on the device before it looks at the
// stop flag again.
constexpr int WaitMilliseconds = 10;
// How long stop() waits for the playback thread; one stuck inside ALSA (a
// device that stopped taking samples) is then left to finish on its own.
constexpr auto StopWaitLimit = std::chrono::milliseconds(200);
// What a device may add to its buffer as latency of its own (a sound server's
// graph): a larger reported delay is not believed.
constexpr long long MaxLatencyMicroseconds = 1'000'000;

void ignoreAlsaError(const char *, int, const char *, int, const char *, ...) {}

struct HwParamsDeleter {
    void operator()(snd_pcm_hw_params_t *params) const { snd_pcm_hw_params_free(params); }
};
using HwParams = std::unique_ptr<snd_pcm_hw_params_t, HwParamsDeleter>;

HwParams allocateHwParams()
{
    snd_pcm_hw_params_t *params = nullptr;
    if (snd_pcm_hw_params_malloc(&params) < 0)
        return nullptr;
    return HwParams(params);
}

// Narrows the device's configuration space to exactly this format, without
// applying it.
bool restrictTo(snd_pcm_t *pcm, snd_pcm_hw_params_t *params, const AlsaFormat &format)
{
    return snd_pcm_hw_params_any(pcm, params) >= 0 &&
           snd_pcm_hw_params_set_access(pcm, params, SND_PCM_ACCESS_RW_INTERLEAVED) == 0 &&
           snd_pcm_hw_params_set_format(pcm, params, format.format) == 0 &&
           snd_pcm_hw_params_set_channels(pcm, params, format.channels) == 0 &&
           snd_pcm_hw_params_set_rate(pcm, params, format.rate, 0) == 0;
}

// Opened non-blocking, and kept so: no call into ALSA waits for the device
// longer than the playback thread asks it to.
snd_pcm_t *openDefaultDevice()
{
    snd_pcm_t *pcm = nullptr;
    if (snd_pcm_open(&pcm, DefaultDevice, SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0)
        return nullptr;
    return pcm;
}

// What the device and its playback thread share. Once the device has left
// the thread behind, the thread owns the PCM and touches no header or samples.
struct PlaybackState {
    std::mutex mutex;
    std::condition_variable ended;
    bool finished = false;
    bool abandoned = false;
    WaveHeader *header = nullptr;
    std::atomic<bool> stopRequested{false};

    bool stopping() const { return stopRequested.load(std::memory_order_acquire); }
};

struct PlayRequest {
    snd_pcm_t *pcm = nullptr;
    const std::uint8_t *data = nullptr;
    snd_pcm_uframes_t frames = 0;
    std::size_t frameBytes = 0;
    snd_pcm_uframes_t periodFrames = 0;
    snd_pcm_uframes_t bufferFrames = 0;
    unsigned rate = 0;
};

// Writes `count` frames from `piece`, waiting for room in bounded steps.
// False when the device failed for good or a stop was asked for.
bool writePiece(const PlayRequest &request, const std::uint8_t *piece, snd_pcm_uframes_t count,
                const PlaybackState &state)
{
    snd_pcm_uframes_t done = 0;
    int recoveries = 0;
    while (done < count) {
        if (state.stopping())
            return false;
        const snd_pcm_sframes_t result = snd_pcm_writei(request.pcm, piece + done * request.frameBytes, count - done);
        if (result >= 0) {
            done += static_cast<snd_pcm_uframes_t>(result);
            recoveries = 0;
        } else if (result == -EAGAIN) {
            if (snd_pcm_wait(request.pcm, WaitMilliseconds) < 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(WaitMilliseconds));
        } else if (++recoveries > MaxRecoveriesInARow ||
                   snd_pcm_recover(request.pcm, static_cast<int>(result), 1) < 0) {
            return false;
        }
    }
    return true;
}

// Once every frame is handed over, the device's delay says when the last one
// is heard. It is taken once, as a deadline: through a sound server it is an
// estimate that need never read 0.
void waitUntilHeard(const PlayRequest &request, const PlaybackState &state)
{
    snd_pcm_avail(request.pcm); // brings the device's position up to date
    snd_pcm_sframes_t delay = 0;
    if (snd_pcm_delay(request.pcm, &delay) < 0 || delay < 0)
        delay = 0;
    const long long microseconds =
        std::min(static_cast<long long>(delay) * 1'000'000 / request.rate,
                 static_cast<long long>(request.bufferFrames) * 1'000'000 / request.rate + MaxLatencyMicroseconds);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::microseconds(microseconds);
    while (!state.stopping()) {
        const auto left = deadline - std::chrono::steady_clock::now();
        if (left <= std::chrono::steady_clock::duration::zero())
            return;
        std::this_thread::sleep_for(
            std::min<std::chrono::steady_clock::duration>(left, std::chrono::milliseconds(WaitMilliseconds)));
    }
}

void play(const PlayRequest &request, const std::shared_ptr<PlaybackState> &state)
{
    // Each piece is copied out under the lock, so once stop() has taken the
    // lock to leave this thread behind, the caller's samples are never read.
    std::vector<std::uint8_t> piece(request.periodFrames * request.frameBytes);
    snd_pcm_uframes_t written = 0;
    bool failed = false;
    while (written < request.frames && !failed) {
        const snd_pcm_uframes_t count = std::min(request.periodFrames, request.frames - written);
        {
            const std::lock_guard lock(state->mutex);
            if (state->stopping())
                break;
            std::memcpy(piece.data(), request.data + written * request.frameBytes, count * request.frameBytes);
        }
        failed = !writePiece(request, piece.data(), count, *state);
        if (!failed)
            written += count;
    }
    if (written == request.frames && !state->stopping()) {
        waitUntilHeard(request, *state);
        // Hands on what a plugin still holds back (the file plugin's last
        // buffer); on a non-blocking device it does not wait for the end.
        if (!state->stopping())
            snd_pcm_drain(request.pcm);
    }
    snd_pcm_drop(request.pcm);

    bool ownsPcm = false;
    {
        const std::lock_guard lock(state->mutex);
        state->finished = true;
        if (state->header != nullptr)
            state->header->flags.fetch_or(WaveHeaderDone, std::memory_order_release);
        ownsPcm = state->abandoned;
    }
    state->ended.notify_all();
    if (ownsPcm)
        snd_pcm_close(request.pcm);
}

} // namespace

struct AlsaWaveOut::Playback {
    snd_pcm_t *pcm = nullptr; // null once left to a stuck playback thread
    std::size_t frameBytes = 0;
    snd_pcm_uframes_t periodFrames = 0;
    snd_pcm_uframes_t bufferFrames = 0;
    unsigned rate = 0;
    WaveHeader *prepared = nullptr;
    std::thread thread;
    std::shared_ptr<PlaybackState> state;

    // Returns within StopWaitLimit, the done bit set.
    void stop()
    {
        if (!thread.joinable())
            return;
        state->stopRequested.store(true, std::memory_order_release);
        std::unique_lock lock(state->mutex);
        if (state->ended.wait_for(lock, StopWaitLimit, [this] { return state->finished; })) {
            lock.unlock();
            thread.join();
            return;
        }
        state->abandoned = true;
        state->header->flags.fetch_or(WaveHeaderDone, std::memory_order_release);
        state->header = nullptr;
        lock.unlock();
        thread.detach();
        pcm = nullptr;
    }

    // Whether the PCM closed cleanly; one left to a stuck thread counts as
    // released, since that thread closes it.
    bool release()
    {
        stop();
        const bool closed = pcm == nullptr || snd_pcm_close(pcm) == 0;
        pcm = nullptr;
        return closed;
    }
};

AlsaWaveOut::AlsaWaveOut()
{
    snd_lib_error_set_handler(&ignoreAlsaError);
}

AlsaWaveOut::~AlsaWaveOut()
{
    if (m_playback)
        m_playback->release();
}

AlsaWaveOut::Playback *AlsaWaveOut::find(WaveOutHandle handle)
{
    return m_playback && handle == m_handle ? m_playback.get() : nullptr;
}

bool AlsaWaveOut::queryFormat(const WaveFormatRecord &format)
{
    const std::optional<AlsaFormat> alsaFormat = alsaFormatOf(format);
    if (!alsaFormat)
        return false;
    snd_pcm_t *const pcm = openDefaultDevice();
    if (pcm == nullptr)
        return false;
    const HwParams params = allocateHwParams();
    const bool playable = params && restrictTo(pcm, params.get(), *alsaFormat);
    snd_pcm_close(pcm);
    return playable;
}

bool AlsaWaveOut::open(WaveOutHandle &handle, const WaveFormatRecord &format)
{
    if (m_playback)
        return false;
    const std::optional<AlsaFormat> alsaFormat = alsaFormatOf(format);
    if (!alsaFormat || alsaFrameBytes(*alsaFormat) == 0)
        return false;
    snd_pcm_t *const pcm = openDefaultDevice();
    if (pcm == nullptr)
        return false;
    const HwParams params = allocateHwParams();
    bool configured = params && restrictTo(pcm, params.get(), *alsaFormat);
    if (configured) {
        // Only preferences: the device keeps its own sizes when it cannot meet them.
        unsigned bufferTime = BufferMicroseconds;
        unsigned periodTime = PeriodMicroseconds;
        snd_pcm_hw_params_set_buffer_time_near(pcm, params.get(), &bufferTime, nullptr);
        snd_pcm_hw_params_set_period_time_near(pcm, params.get(), &periodTime, nullptr);
        configured = snd_pcm_hw_params(pcm, params.get()) == 0;
    }
    snd_pcm_uframes_t periodFrames = 0;
    snd_pcm_uframes_t bufferFrames = 0;
    if (configured)
        configured = snd_pcm_hw_params_get_period_size(params.get(), &periodFrames, nullptr) == 0 &&
                     snd_pcm_hw_params_get_buffer_size(params.get(), &bufferFrames) == 0 && periodFrames > 0;
    if (!configured) {
        snd_pcm_close(pcm);
        return false;
    }

    auto playback = std::make_unique<Playback>();
    playback->pcm = pcm;
    playback->frameBytes = alsaFrameBytes(*alsaFormat);
    playback->periodFrames = periodFrames;
    playback->bufferFrames = bufferFrames;
    playback->rate = alsaFormat->rate;
    if (++m_handle == 0)
        ++m_handle;
    m_playback = std::move(playback);
    handle = m_handle;
    return true;
}

bool AlsaWaveOut::prepareHeader(WaveOutHandle handle, WaveHeader &header)
{
    Playback *const playback = find(handle);
    if (playback == nullptr || playback->prepared != nullptr || header.data == nullptr)
        return false;
    playback->prepared = &header;
    return true;
}

bool AlsaWaveOut::write(WaveOutHandle handle, WaveHeader &header)
{
    Playback *const playback = find(handle);
    if (playback == nullptr || playback->pcm == nullptr || playback->prepared != &header || playback->thread.joinable())
        return false;
    if (snd_pcm_prepare(playback->pcm) < 0)
        return false;
    const PlayRequest request{playback->pcm,
                              header.data,
                              header.bufferLength / playback->frameBytes,
                              playback->frameBytes,
                              playback->periodFrames,
                              playback->bufferFrames,
                              playback->rate};
    auto state = std::make_shared<PlaybackState>();
    state->header = &header;
    try {
        playback->thread = std::thread(play, request, state);
    } catch (const std::system_error &) {
        return false;
    }
    playback->state = std::move(state);
    return true;
}

bool AlsaWaveOut::unprepareHeader(WaveOutHandle handle, WaveHeader &header)
{
    Playback *const playback = find(handle);
    if (playback == nullptr || playback->prepared != &header)
        return false;
    if (playback->thread.joinable()) {
        if (!header.isDone())
            return false;
        playback->thread.join();
    }
    playback->prepared = nullptr;
    return true;
}

bool AlsaWaveOut::close(WaveOutHandle handle)
{
    Playback *const playback = find(handle);
    if (playback == nullptr)
        return false;
    const bool closed = playback->release();
    m_playback.reset();
    return closed;
}

void AlsaWaveOut::stop(WaveOutHandle handle)
{
    if (Playback *const playback = find(handle))
        playback->stop();
}

} // namespace reelmark
