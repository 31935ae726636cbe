// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FakeWaveOutDevice.h"

namespace reelmark {

FakeWaveOutDevice::FakeWaveOutDevice(CallLog &log)
    : m_log(log)
{
}

bool FakeWaveOutDevice::record(const std::string &operation, WaveOutHandle handle)
{
    m_log.push_back("device." + operation + (handle == OpenedHandle ? "" : " (wrong handle)"));
    return !failing.contains(operation);
}

bool FakeWaveOutDevice::queryFormat(const WaveFormatRecord &format)
{
    queried = format;
    return record("query", OpenedHandle);
}

bool FakeWaveOutDevice::open(WaveOutHandle &handle, const WaveFormatRecord &format)
{
    opened = format;
    if (!record("open", OpenedHandle))
        return false;
    handle = OpenedHandle;
    return true;
}

bool FakeWaveOutDevice::prepareHeader(WaveOutHandle handle, WaveHeader &)
{
    return record("prepare", handle);
}

bool FakeWaveOutDevice::write(WaveOutHandle handle, WaveHeader &header)
{
    if (!record("write", handle))
        return false;
    played.assign(header.data, header.data + header.bufferLength);
    m_playing = &header;
    if (finishOnWrite)
        finishPlaying();
    return true;
}

bool FakeWaveOutDevice::unprepareHeader(WaveOutHandle handle, WaveHeader &header)
{
    doneAtUnprepare = header.isDone();
    return record("unprepare", handle);
}

bool FakeWaveOutDevice::close(WaveOutHandle handle)
{
    return record("close", handle);
}

void FakeWaveOutDevice::stop(WaveOutHandle handle)
{
    record("stop", handle);
    finishPlaying();
}

void FakeWaveOutDevice::finishPlaying()
{
    if (m_playing != nullptr)
        m_playing->flags.fetch_or(WaveHeaderDone, std::memory_order_release);
    m_playing = nullptr;
}

} // namespace reelmark
