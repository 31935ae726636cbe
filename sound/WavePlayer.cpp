// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/WavePlayer.h"

#include "services/MessageTexts.h"

#include <algorithm>
#include <new>
#include <span>
#include <utility>

namespace reelmark {
namespace {

// Marks a call in progress for as long as it lives.
class BusyScope {
public:
    explicit BusyScope(bool &busy)
        : m_busy(busy)
    {
        m_busy = true;
    }
    BusyScope(const BusyScope &) = delete;
    BusyScope &operator=(const BusyScope &) = delete;
    ~BusyScope() { m_busy = false; }

private:
    bool &m_busy;
};

// Says the device gave no cause rather than writing an empty one.
std::string orUnknown(std::string cause)
{
    return cause.empty() ? "no cause given" : cause;
}

} // namespace

WavePlayer::WavePlayer(RiffFileService &files, WaveOutDevice &device, MessageSink &messages, EventPump &events,
                       DiagnosticLog &diagnostics, std::uint32_t maxWaveDataBytes)
    : m_files(files)
    , m_device(device)
    , m_messages(messages)
    , m_events(events)
    , m_diagnostics(diagnostics)
    , m_maxWaveDataBytes(maxWaveDataBytes)
{
}

DiagnosticLog &WavePlayer::silentLog()
{
    static SilentLog log;
    return log;
}

void WavePlayer::fail(const char *text, const char *title, MessageStyle style, const std::string &cause)
{
    if (m_diagnostics.enabled())
        m_diagnostics.write(std::string(title) + ": \"" + text + "\" because " + orUnknown(cause));
    m_messages.showMessage(text, title, style);
}

void WavePlayer::failOnFile(const char *text)
{
    // The file service puts its cause into words only when asked.
    fail(text, message::RiffFileError, MessageStyle::Stop,
         m_diagnostics.enabled() ? m_files.failureCause() : std::string());
}

bool WavePlayer::LoadWave(std::string FileName)
{
    if (m_busy)
        return false;
    const BusyScope busy(m_busy);

    const RiffHandle file = m_files.open(FileName);
    if (file == NoRiffFile) {
        failOnFile(message::CouldntOpenFile);
        return false;
    }
    const bool result = loadFromOpenFile(file);
    // A failed close is not reported and does not change the result.
    static_cast<void>(m_files.close(file));
    return result;
}

bool WavePlayer::loadFromOpenFile(RiffHandle file)
{
    ChunkInfo waveForm;
    waveForm.fccType = makeFourCC("WAVE");
    if (!m_files.descend(file, waveForm, nullptr, DescendSearch::FindRiff)) {
        failOnFile(message::NoWaveParentChunk);
        return false;
    }

    ChunkInfo subChunk;
    subChunk.ckid = makeFourCC("fmt ");
    if (!m_files.descend(file, subChunk, &waveForm, DescendSearch::FindChunk)) {
        failOnFile(message::NoFmtChunk);
        return false;
    }

    // A longer "fmt " chunk (extended formats) gives its first 16 bytes.
    const std::size_t formatBytes = std::min<std::size_t>(subChunk.cksize, WaveFormat.size());
    if (m_files.read(file, std::span(WaveFormat).first(formatBytes)) <= 0) {
        failOnFile(message::NoWaveFormat);
        return false;
    }

    if (!m_device.queryFormat(WaveFormat)) {
        fail(message::FormatNotSupported, message::WaveDataError, MessageStyle::Stop, m_device.takeFailureCause());
        return false;
    }

    if (!m_files.ascend(file, subChunk)) {
        failOnFile(message::CannotAscend);
        return false;
    }

    subChunk.ckid = makeFourCC("data");
    if (!m_files.descend(file, subChunk, &waveForm, DescendSearch::FindChunk)) {
        failOnFile(message::NoDataChunk);
        return false;
    }

    // The old samples go whatever happens next, so the header describes
    // nothing held until a successful read sets it again.
    m_headerDescribesWaveData = false;
    std::vector<std::uint8_t>().swap(WaveData); // frees the memory, not only the elements
    long bytesRead = 0;
    std::string cause;
    if (subChunk.cksize > m_maxWaveDataBytes) {
        cause = "the \"data\" chunk declares " + std::to_string(subChunk.cksize) + " bytes, more than the " +
                std::to_string(m_maxWaveDataBytes) + " a sound may have";
    } else {
        try {
            WaveData = std::vector<std::uint8_t>(subChunk.cksize);
            bytesRead = m_files.read(file, WaveData);
        } catch (const std::bad_alloc &) {
            cause = "no memory for " + std::to_string(subChunk.cksize) + " bytes of samples";
        }
    }
    if (bytesRead <= 0) {
        if (cause.empty())
            failOnFile(message::NoWaveData);
        else
            fail(message::NoWaveData, message::RiffFileError, MessageStyle::Stop, cause);
        return false;
    }

    WaveHdr.data = WaveData.data();
    WaveHdr.bufferLength = static_cast<std::uint32_t>(bytesRead);
    WaveHdr.flags.store(0, std::memory_order_relaxed);
    WaveHdr.loopCount = 0;
    m_headerDescribesWaveData = true;
    return true;
}

void WavePlayer::PlayWave()
{
    if (m_busy)
        return;
    const BusyScope busy(m_busy);

    // Nothing loaded, or the samples the header names are gone: playing would
    // read memory that is not ours. The load has already reported why.
    if (!m_headerDescribesWaveData) {
        releaseWaveData();
        return;
    }

    m_stopped = false;
    if (!openDevice()) {
        const std::string cause = m_device.takeFailureCause();
        if (m_stopped) {
            if (m_diagnostics.enabled())
                m_diagnostics.write("Wave Error: the open was given up, since playback was stopped");
        } else {
            fail(message::CannotOpenDevice, message::WaveError, MessageStyle::Stop, cause);
        }
        releaseWaveData();
        return;
    }

    if (!m_device.prepareHeader(hWaveOut, WaveHdr)) {
        fail(message::CannotPrepareHeader, message::WaveError, MessageStyle::Plain, m_device.takeFailureCause());
        closeDevice();
        releaseWaveData();
        return;
    }

    if (m_device.write(hWaveOut, WaveHdr)) {
        m_waiting = true;
        while (!WaveHdr.isDone())
            m_events.processPendingEvents();
        m_waiting = false;
    }
    // A buffer that was not queued, or a sound that ended early, shows no
    // message; the log still says why.
    if (const std::string cause = m_device.takeFailureCause(); !cause.empty() && m_diagnostics.enabled())
        m_diagnostics.write("Wave Error: the sound did not play to its end because " + cause);

    if (!m_device.unprepareHeader(hWaveOut, WaveHdr))
        fail(message::CannotUnprepareHeader, message::WaveError, MessageStyle::Stop, m_device.takeFailureCause());
    WaveHdr.flags.store(0, std::memory_order_relaxed);
    closeDevice();
    releaseWaveData();
}

bool WavePlayer::openDevice()
{
    if (!m_device.open(hWaveOut, WaveFormat))
        return false;
    m_waiting = true;
    OpenProgress progress = m_device.openProgress(hWaveOut);
    while (progress == OpenProgress::Opening) {
        m_events.processPendingEvents();
        progress = m_device.openProgress(hWaveOut);
    }
    m_waiting = false;
    return progress == OpenProgress::Open;
}

void WavePlayer::stopPlayback()
{
    if (m_waiting) {
        m_stopped = true;
        m_device.stop(hWaveOut);
    }
}

void WavePlayer::closeDevice()
{
    if (!m_device.close(hWaveOut))
        fail(message::CannotCloseDevice, message::WaveError, MessageStyle::Stop, m_device.takeFailureCause());
}

void WavePlayer::releaseWaveData()
{
    WaveData = std::vector<std::uint8_t>(1, 0);
    m_headerDescribesWaveData = false;
}

} // namespace reelmark
