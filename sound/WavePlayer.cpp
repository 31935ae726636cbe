// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WavePlayer.h"

#include <algorithm>
#include <new>
#include <span>
#include <utility>

namespace reelmark {
namespace {

constexpr const char *RiffFileError = "RIFF File Error";
constexpr const char *WaveDataError = "Wave Data Error";
constexpr const char *WaveError = "Wave Error";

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

} // namespace

WavePlayer::WavePlayer(RiffFileService &files, WaveOutDevice &device, MessageSink &messages, EventPump &events)
    : m_files(files)
    , m_device(device)
    , m_messages(messages)
    , m_events(events)
{
}

bool WavePlayer::LoadWave(std::string FileName)
{
    if (m_busy)
        return false;
    const BusyScope busy(m_busy);

    const RiffHandle file = m_files.open(FileName);
    if (file == NoRiffFile) {
        m_messages.showMessage("Couldn't open file.", RiffFileError, MessageStyle::Stop);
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
        m_messages.showMessage("Couldn't find WAVE parent chunk.", RiffFileError, MessageStyle::Stop);
        return false;
    }

    ChunkInfo subChunk;
    subChunk.ckid = makeFourCC("fmt ");
    if (!m_files.descend(file, subChunk, &waveForm, DescendSearch::FindChunk)) {
        m_messages.showMessage("Couldn't find fmt chunk.", RiffFileError, MessageStyle::Stop);
        return false;
    }

    // A longer "fmt " chunk (extended formats) gives its first 16 bytes.
    const std::size_t formatBytes = std::min<std::size_t>(subChunk.cksize, WaveFormat.size());
    if (m_files.read(file, std::span(WaveFormat).first(formatBytes)) <= 0) {
        m_messages.showMessage("Couldn't read wave format record.", RiffFileError, MessageStyle::Stop);
        return false;
    }

    if (!m_device.queryFormat(WaveFormat)) {
        m_messages.showMessage("Format not supported by Wave device.", WaveDataError, MessageStyle::Stop);
        return false;
    }

    if (!m_files.ascend(file, subChunk)) {
        m_messages.showMessage("Couldn't ascend from fmt chunk.", RiffFileError, MessageStyle::Stop);
        return false;
    }

    subChunk.ckid = makeFourCC("data");
    if (!m_files.descend(file, subChunk, &waveForm, DescendSearch::FindChunk)) {
        m_messages.showMessage("Couldn't find data chunk.", RiffFileError, MessageStyle::Stop);
        return false;
    }

    // The old samples go whatever happens next, so the header describes
    // nothing held until a successful read sets it again.
    m_headerDescribesWaveData = false;
    std::vector<std::uint8_t>().swap(WaveData); // frees the memory, not only the elements
    long bytesRead = 0;
    if (subChunk.cksize <= MaxWaveDataBytes) {
        try {
            WaveData = std::vector<std::uint8_t>(subChunk.cksize);
            bytesRead = m_files.read(file, WaveData);
        } catch (const std::bad_alloc &) {
            bytesRead = 0;
        }
    }
    if (bytesRead <= 0) {
        m_messages.showMessage("Couldn't read wave data.", RiffFileError, MessageStyle::Stop);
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

    if (!m_device.open(hWaveOut, WaveFormat)) {
        m_messages.showMessage("Unable to Open Wave Device", WaveError, MessageStyle::Stop);
        releaseWaveData();
        return;
    }

    if (!m_device.prepareHeader(hWaveOut, WaveHdr)) {
        m_messages.showMessage("Unable to Prepare Wave Header", WaveError, MessageStyle::Plain);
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

    if (!m_device.unprepareHeader(hWaveOut, WaveHdr))
        m_messages.showMessage("Unable to Unprepare Wave Header", WaveError, MessageStyle::Stop);
    WaveHdr.flags.store(0, std::memory_order_relaxed);
    closeDevice();
    releaseWaveData();
}

void WavePlayer::stopPlayback()
{
    if (m_waiting)
        m_device.stop(hWaveOut);
}

void WavePlayer::closeDevice()
{
    if (!m_device.close(hWaveOut))
        m_messages.showMessage("Unable to Close Wave Device", WaveError, MessageStyle::Stop);
}

void WavePlayer::releaseWaveData()
{
    WaveData = std::vector<std::uint8_t>(1, 0);
    m_headerDescribesWaveData = false;
}

} // namespace reelmark
