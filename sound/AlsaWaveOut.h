// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sound/WaveOutDevice.h"

#include <memory>

namespace reelmark {

// WaveOutDevice on ALSA's "default" PCM, a sound card or a sound server's
// plugin alike. A written buffer plays on a thread of its own that never
// blocks on the device for long, and its done bit is set when the device says
// the last frame has been heard, or when the device fails. stop() and close()
// return within a fraction of a second whatever the device does: a playback
// stuck inside ALSA is left to end on its own. ALSA's own error printing is
// silenced for the whole process: failures reach the caller only as results.
// An open fails while the device is open.
class AlsaWaveOut final : public WaveOutDevice {
public:
    AlsaWaveOut();
    AlsaWaveOut(const AlsaWaveOut &) = delete;
    AlsaWaveOut &operator=(const AlsaWaveOut &) = delete;
    // Stops whatever plays (setting its done bit) and closes the device.
    ~AlsaWaveOut() override;

    bool queryFormat(const WaveFormatRecord &format) override;
    bool open(WaveOutHandle &handle, const WaveFormatRecord &format) override;
    bool prepareHeader(WaveOutHandle handle, WaveHeader &header) override;
    bool write(WaveOutHandle handle, WaveHeader &header) override;
    bool unprepareHeader(WaveOutHandle handle, WaveHeader &header) override;
    bool close(WaveOutHandle handle) override;
    void stop(WaveOutHandle handle) override;

private:
    struct Playback;

    Playback *find(WaveOutHandle handle);

    std::unique_ptr<Playback> m_playback; // null while the device is closed
    // The open device's handle, else the last one given. Each open gives the
    // next, so a closed device's handle is never taken for another.
    WaveOutHandle m_handle = 0;
};

} // namespace reelmark
