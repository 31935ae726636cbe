// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sound/WaveFormatRecord.h"
#include "sound/WaveHeader.h"

#include <cstdint>
#include <string>

namespace reelmark {

// Names an open output device.
using WaveOutHandle = std::uint32_t;

// How far an open has gone.
enum class OpenProgress {
    Opening, // the device has not answered yet
    Open,
    Failed, // for good; nothing is left open
};

// The default sound output device, one buffer at a time. Called from one
// thread; only the done bit is written from elsewhere.
class WaveOutDevice {
public:
    virtual ~WaveOutDevice() = default;

    // Whether the device can play `format`; leaves nothing open.
    virtual bool queryFormat(const WaveFormatRecord &format) = 0;

    // Starts opening the device for `format` and stores its handle in
    // `handle`; false when it fails at once. Close it before the next open.
    virtual bool open(WaveOutHandle &handle, const WaveFormatRecord &format) = 0;

    // Asked after an open that returned true until it is no longer Opening.
    // A device that opens at once is Open at the first look.
    virtual OpenProgress openProgress(WaveOutHandle) { return OpenProgress::Open; }

    virtual bool prepareHeader(WaveOutHandle handle, WaveHeader &header) = 0;

    // Queues the prepared header's buffer. On success the device plays it and
    // then sets the done bit; the header and its buffer must stay as they are
    // until then.
    virtual bool write(WaveOutHandle handle, WaveHeader &header) = 0;

    // Fails while the header's buffer is still playing.
    virtual bool unprepareHeader(WaveOutHandle handle, WaveHeader &header) = 0;

    virtual bool close(WaveOutHandle handle) = 0;

    // Ends the playing buffer at once: its done bit is set when this returns.
    // An open still in progress is given up: openProgress says Failed. Does
    // nothing when nothing plays or opens.
    virtual void stop(WaveOutHandle handle) = 0;

    // Why the last failure happened (an operation that failed, or a sound
    // that ended early), for the diagnostic log, and forgets it; empty when
    // the device cannot say or nothing failed since.
    virtual std::string takeFailureCause() { return {}; }
};

} // namespace reelmark
