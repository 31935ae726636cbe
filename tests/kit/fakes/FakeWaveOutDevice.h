// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tests/kit/fakes/CallLog.h"

#include "sound/WaveOutDevice.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace reelmark {

// A scriptable output device. Logs "device.<operation>" for each call (with
// " (wrong handle)" when not given the handle it opened), fails the operations
// named in `failing`, and sets the done bit of a written header only when told:
// at the write itself with finishOnWrite, or by finishPlaying() or stop().
// An open answers Opening to `openingLooks` looks at its progress, then ends,
// failing when "opened" is in `failing`; a stop gives it up. The cause of a
// failure is "fake <operation> failed".
class FakeWaveOutDevice final : public WaveOutDevice {
public:
    static constexpr WaveOutHandle OpenedHandle = 7;

    explicit FakeWaveOutDevice(CallLog &log);

    bool queryFormat(const WaveFormatRecord &format) override;
    bool open(WaveOutHandle &handle, const WaveFormatRecord &format) override;
    OpenProgress openProgress(WaveOutHandle handle) override;
    bool prepareHeader(WaveOutHandle handle, WaveHeader &header) override;
    bool write(WaveOutHandle handle, WaveHeader &header) override;
    bool unprepareHeader(WaveOutHandle handle, WaveHeader &header) override;
    bool close(WaveOutHandle handle) override;
    void stop(WaveOutHandle handle) override;
    std::string takeFailureCause() override;

    void finishPlaying();

    std::set<std::string> failing;
    bool finishOnWrite = false;
    int openingLooks = 0;

    WaveFormatRecord queried{};
    WaveFormatRecord opened{};
    // The bytes the written header described, copied at the write.
    std::vector<std::uint8_t> played;
    // The done bit as the device saw it when asked to unprepare.
    bool doneAtUnprepare = false;

private:
    bool record(const std::string &operation, WaveOutHandle handle);

    CallRecorder m_record;
    WaveHeader *m_playing = nullptr;
    int m_looksLeft = 0;
    bool m_openGivenUp = false;
    std::string m_failureCause;
};

} // namespace reelmark
