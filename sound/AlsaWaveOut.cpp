// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AlsaWaveOut.h"

#include <alsa/asoundlib.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <functional>
#include <optional>
#include <system_error>
#include <thread>

namespace reelmark {
namespace {

constexpr const char *DefaultDevice = "default";
constexpr unsigned BufferMicroseconds = 100'000;
// stop() waits for at most one piece of this length to be taken by ALSA.
constexpr unsigned PeriodMicroseconds = 10'000;
constexpr int MaxRecoveriesInARow = 3;
constexpr auto DrainPollInterval = std::chrono::milliseconds(2);

void ignoreAlsaError(const char *, int, const char *, int, const char *, ...) {}

struct AlsaFormat {
    snd_pcm_format_t format = SND_PCM_FORMAT_UNKNOWN;
    unsigned channels = 0;
    unsigned rate = 0;
    std::size_t frameBytes = 0;
};

snd_pcm_format_t sampleFormatOf(const WaveFormatFields &fields)
{
    switch (fields.formatTag) {
    case WaveFormatPcm:
        switch (fields.bitsPerSample) {
        case 8:
            return SND_PCM_FORMAT_U8;
        case 16:
            return SND_PCM_FORMAT_S16_LE;
        case 24:
            return SND_PCM_FORMAT_S24_3LE;
        case 32:
            return SND_PCM_FORMAT_S32_LE;
        default:
            return SND_PCM_FORMAT_UNKNOWN;
        }
    case WaveFormatIeeeFloat:
        return fields.bitsPerSample == 32   ? SND_PCM_FORMAT_FLOAT_LE
               : fields.bitsPerSample == 64 ? SND_PCM_FORMAT_FLOAT64_LE
                                            : SND_PCM_FORMAT_UNKNOWN;
    case WaveFormatALaw:
        return fields.bitsPerSample == 8 ? SND_PCM_FORMAT_A_LAW : SND_PCM_FORMAT_UNKNOWN;
    case WaveFormatMuLaw:
        return fields.bitsPerSample == 8 ? SND_PCM_FORMAT_MU_LAW : SND_PCM_FORMAT_UNKNOWN;
    default:
        return SND_PCM_FORMAT_UNKNOWN;
    }
}

// The ALSA parameters for a format record, when it describes one we can play:
// interleaved frames of whole samples.
std::optional<AlsaFormat> alsaFormatOf(const WaveFormatRecord &record)
{
    const WaveFormatFields fields = decodeWaveFormat(record);
    const snd_pcm_format_t format = sampleFormatOf(fields);
    if (format == SND_PCM_FORMAT_UNKNOWN || fields.channels == 0 || fields.samplesPerSecond == 0 ||
        fields.blockAlign != fields.channels * fields.bitsPerSample / 8)
        return std::nullopt;
    return AlsaFormat{format, fields.channels, fields.samplesPerSecond, fields.blockAlign};
}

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

// Opened non-blocking so that a busy device fails at once instead of waiting.
snd_pcm_t *openDefaultDevice()
{
    snd_pcm_t *pcm = nullptr;
    if (snd_pcm_open(&pcm, DefaultDevice, SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0)
        return nullptr;
    return pcm;
}

// Sets the done bit however playback ends.
class DoneOnExit {
public:
    explicit DoneOnExit(WaveHeader &header)
        : m_header(header)
    {
    }
    DoneOnExit(const DoneOnExit &) = delete;
    DoneOnExit &operator=(const DoneOnExit &) = delete;
    ~DoneOnExit() { m_header.flags.fetch_or(WaveHeaderDone, std::memory_order_release); }

private:
    WaveHeader &m_header;
};

// Returns when what was written has been played, or on a stop request.
void waitUntilPlayed(snd_pcm_t *pcm, const std::atomic<bool> &stopRequested)
{
    while (!stopRequested.load(std::memory_order_acquire)) {
        if (snd_pcm_state(pcm) != SND_PCM_STATE_RUNNING)
            return;
        snd_pcm_sframes_t delay = 0;
        if (snd_pcm_delay(pcm, &delay) < 0 || delay <= 0)
            return;
        std::this_thread::sleep_for(DrainPollInterval);
    }
}

struct PlayRequest {
    snd_pcm_t *pcm = nullptr;
    const std::uint8_t *data = nullptr;
    snd_pcm_uframes_t frames = 0;
    std::size_t frameBytes = 0;
    snd_pcm_uframes_t periodFrames = 0;
};

void play(const PlayRequest &request, WaveHeader &header, const std::atomic<bool> &stopRequested)
{
    const DoneOnExit done(header);
    snd_pcm_uframes_t written = 0;
    int recoveries = 0;
    while (written < request.frames && !stopRequested.load(std::memory_order_acquire)) {
        const snd_pcm_uframes_t piece = std::min(request.periodFrames, request.frames - written);
        const snd_pcm_sframes_t result =
            snd_pcm_writei(request.pcm, request.data + written * request.frameBytes, piece);
        if (result >= 0) {
            written += static_cast<snd_pcm_uframes_t>(result);
            recoveries = 0;
            continue;
        }
        if (result == -EAGAIN) {
            snd_pcm_wait(request.pcm, static_cast<int>(PeriodMicroseconds / 1000));
            continue;
        }
        if (++recoveries > MaxRecoveriesInARow || snd_pcm_recover(request.pcm, static_cast<int>(result), 1) < 0)
            break;
    }
    if (written == request.frames)
        waitUntilPlayed(request.pcm, stopRequested);
    if (stopRequested.load(std::memory_order_acquire) || written != request.frames)
        snd_pcm_drop(request.pcm);
    else
        snd_pcm_drain(request.pcm);
}

} // namespace

struct AlsaWaveOut::Playback {
    snd_pcm_t *pcm = nullptr;
    std::size_t frameBytes = 0;
    snd_pcm_uframes_t periodFrames = 0;
    WaveHeader *prepared = nullptr;
    std::thread thread;
    std::atomic<bool> stopRequested{false};

    void stop()
    {
        if (!thread.joinable())
            return;
        stopRequested.store(true, std::memory_order_release);
        thread.join();
    }
};

AlsaWaveOut::AlsaWaveOut()
{
    snd_lib_error_set_handler(&ignoreAlsaError);
}

AlsaWaveOut::~AlsaWaveOut()
{
    for (auto &[handle, playback] : m_devices) {
        playback->stop();
        snd_pcm_close(playback->pcm);
    }
}

AlsaWaveOut::Playback *AlsaWaveOut::find(WaveOutHandle handle)
{
    const auto found = m_devices.find(handle);
    return found == m_devices.end() ? nullptr : found->second.get();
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
    const std::optional<AlsaFormat> alsaFormat = alsaFormatOf(format);
    if (!alsaFormat)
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
        configured = snd_pcm_hw_params(pcm, params.get()) == 0 && snd_pcm_nonblock(pcm, 0) == 0;
    }
    snd_pcm_uframes_t periodFrames = 0;
    if (configured)
        configured = snd_pcm_hw_params_get_period_size(params.get(), &periodFrames, nullptr) == 0 && periodFrames > 0;
    if (!configured) {
        snd_pcm_close(pcm);
        return false;
    }

    auto playback = std::make_unique<Playback>();
    playback->pcm = pcm;
    playback->frameBytes = alsaFormat->frameBytes;
    playback->periodFrames = periodFrames;
    do {
        ++m_lastHandle;
    } while (m_lastHandle == 0 || m_devices.contains(m_lastHandle));
    m_devices[m_lastHandle] = std::move(playback);
    handle = m_lastHandle;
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
    if (playback == nullptr || playback->prepared != &header || playback->thread.joinable())
        return false;
    if (snd_pcm_prepare(playback->pcm) < 0)
        return false;
    const PlayRequest request{playback->pcm, header.data, header.bufferLength / playback->frameBytes,
                              playback->frameBytes, playback->periodFrames};
    playback->stopRequested.store(false, std::memory_order_relaxed);
    try {
        playback->thread = std::thread(play, request, std::ref(header), std::cref(playback->stopRequested));
    } catch (const std::system_error &) {
        return false;
    }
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
    const auto found = m_devices.find(handle);
    if (found == m_devices.end())
        return false;
    found->second->stop();
    const bool closed = snd_pcm_close(found->second->pcm) == 0;
    m_devices.erase(found);
    return closed;
}

void AlsaWaveOut::stop(WaveOutHandle handle)
{
    if (Playback *const playback = find(handle))
        playback->stop();
}

} // namespace reelmark
