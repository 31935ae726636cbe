// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sound/WaveOutDevice.h"

#include <memory>
#include <string>

namespace reelmark {

// WaveOutDevice on ALSA's "default" PCM, a sound card or a sound server's
// plugin alike. Every call into ALSA for a PCM runs on a thread of its own,
// never on the caller's: an open lasts as long as the device takes (a plugin
// may wait for a reader or a server), and counts as failed when it has not
// answered within about two seconds. A written buffer plays on the open's
// thread, and its done bit is set when the device says the last frame has
// been heard, or when the device fails, or when it has taken no samples for
// a while once the sound would have ended (a sound server whose sink went
// away leaves the stream waiting for good; a plugin's write into a FIFO whose
// reader stopped never returns, which a watch on a thread of its own sees);
// each write on an open device is played or stopped on its own. stop() and close() return within a
// fraction of a second whatever the device does: a thread stuck inside ALSA
// is left to end on its own, and while one is, no open or format query
// starts another: they fail at once (at most one thread is ever left inside
// ALSA). The next write on a device whose thread had not
// yet answered a stop waits up to two seconds for that answer. Those threads block SIGPIPE, so a plugin's write
// to a pipe whose reader has gone fails with EPIPE instead of ending the
// process. ALSA's own error printing is silenced for the whole process:
// failures reach the caller as results, and their causes through
// takeFailureCause(). An open fails while the device is open.
class AlsaWaveOut final : public WaveOutDevice {
public:
    AlsaWaveOut();
    AlsaWaveOut(const AlsaWaveOut &) = delete;
    AlsaWaveOut &operator=(const AlsaWaveOut &) = delete;
    // Stops whatever plays (setting its done bit) and closes the device.
    ~AlsaWaveOut() override;

    bool queryFormat(const WaveFormatRecord &format) override;
    bool open(WaveOutHandle &handle, const WaveFormatRecord &format) override;
    OpenProgress openProgress(WaveOutHandle handle) override;
    bool prepareHeader(WaveOutHandle handle, WaveHeader &header) override;
    bool write(WaveOutHandle handle, WaveHeader &header) override;
    bool unprepareHeader(WaveOutHandle handle, WaveHeader &header) override;
    bool close(WaveOutHandle handle) override;
    void stop(WaveOutHandle handle) override;
    std::string takeFailureCause() override;

private:
    struct Device;

    Device *find(WaveOutHandle handle);
    // Leaves the device's thread to end on its own; ends its watch.
    void leaveBehind();
    void endWatch();

    std::unique_ptr<Device> m_device; // null while the device is closed
    // The open device's handle, else the last one given. Each open gives the
    // next, so a closed device's handle is never taken for another.
    WaveOutHandle m_handle = 0;
    std::string m_failureCause;
};

} // namespace reelmark
