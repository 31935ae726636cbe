// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sound/WaveOutDevice.h"

namespace reelmark {

// Passes every operation on to another device; tests override the ones they
// want to watch.
class ForwardingWaveOutDevice : public WaveOutDevice {
public:
    explicit ForwardingWaveOutDevice(WaveOutDevice &device)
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
    bool write(WaveOutHandle handle, WaveHeader &header) override { return m_device.write(handle, header); }
    bool unprepareHeader(WaveOutHandle handle, WaveHeader &header) override
    {
        return m_device.unprepareHeader(handle, header);
    }
    bool close(WaveOutHandle handle) override { return m_device.close(handle); }
    void stop(WaveOutHandle handle) override { m_device.stop(handle); }
    std::string takeFailureCause() override { return m_device.takeFailureCause(); }

private:
    WaveOutDevice &m_device;
};

} // namespace reelmark
