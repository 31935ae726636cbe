// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sound/WaveOutDevice.h"

#include <chrono>

namespace reelmark {

// Passes every operation on to another device (the real one, mostly) and
// notes how the buffer went: when it was handed over (the sound cannot start
// before), whether the device took it, and whether it was done when the
// player asked for it back.
class WatchedDevice final : public WaveOutDevice {
public:
    using Clock = std::chrono::steady_clock;

    explicit WatchedDevice(WaveOutDevice &device)
        : m_device(device)
    {
    }

    bool queryFormat(const WaveFormatRecord &format) override { return m_device.queryFormat(format); }
    bool open(WaveOutHandle &handle, const WaveFormatRecord &format) override { return m_device.open(handle, format); }
    OpenProgress openProgress(WaveOutHandle handle) override { return m_device.openProgress(handle); }
    bool prepareHeader(WaveOutHandle handle, WaveHeader &header) override
    {
        return m_device.prepareHeader(handle, header);
    }
    bool write(WaveOutHandle handle, WaveHeader &header) override
    {
        writeCalledAt = Clock::now();
        written = m_device.write(handle, header);
        writeReturnedAt = Clock::now();
        return written;
    }
    bool unprepareHeader(WaveOutHandle handle, WaveHeader &header) override
    {
        unprepareCalledAt = Clock::now();
        doneAtUnprepare = header.isDone();
        return m_device.unprepareHeader(handle, header);
    }
    bool close(WaveOutHandle handle) override { return m_device.close(handle); }
    void stop(WaveOutHandle handle) override { m_device.stop(handle); }
    std::string takeFailureCause() override { return m_device.takeFailureCause(); }

    Clock::time_point writeCalledAt;
    Clock::time_point writeReturnedAt;
    bool written = false;
    Clock::time_point unprepareCalledAt;
    bool doneAtUnprepare = false;

private:
    WaveOutDevice &m_device;
};

} // namespace reelmark
