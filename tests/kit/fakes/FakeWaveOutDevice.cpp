// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/kit/fakes/FakeWaveOutDevice.h"

#include <utility>

namespace reelmark {

// Logged calls go through record(), which writes the entry first and then decides from `failing`
// whether the call succeeds, so a refused call is still in the log. An accepted open reports its
// outcome later, through openProgress(). An accepted write() keeps a pointer to the header, which
// must stay alive until finishPlaying() or stop() sets its done bit.
FakeWaveOutDevice::FakeWaveOutDevice(CallLog &log)
    : m_record(log)
{
}

bool FakeWaveOutDevice::record(const std::string &operation, WaveOutHandle handle)
{
    m_record("device." + operation + (handle == OpenedHandle ? "" : " (wrong handle)"));
    if (!failing.contains(operation))
        return true;
    m_failureCause = "fake " + operation + " failed";
    return false;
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
    m_looksLeft = openingLooks;
    m_openGivenUp = false;
    return true;
}

OpenProgress FakeWaveOutDevice::openProgress(WaveOutHandle)
{
    if (m_openGivenUp)
        return OpenProgress::Failed;
    // With openingLooks 2, the first two looks answer Opening and the third gives the outcome.
    if (m_looksLeft > 0) {
        --m_looksLeft;
        return OpenProgress::Opening;
    }
    if (failing.contains("opened")) {
        m_failureCause = "fake opened failed";
        return OpenProgress::Failed;
    }
    return OpenProgress::Open;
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
    // Noted before record(), so a refused unprepare updates it too.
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
    // Only an open still counting down is given up; once the looks are used up, a stop leaves its
    // progress alone.
    if (m_looksLeft > 0)
        m_openGivenUp = true;
    finishPlaying();
}

std::string FakeWaveOutDevice::takeFailureCause()
{
    // Empties the stored cause, so a second take without a new failure returns an empty string.
    return std::exchange(m_failureCause, {});
}

void FakeWaveOutDevice::finishPlaying()
{
    if (m_playing != nullptr)
        m_playing->flags.fetch_or(WaveHeaderDone, std::memory_order_release);
    m_playing = nullptr;
}

} // namespace reelmark
