// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ForwardingWaveOutDevice.h"

#include <chrono>

namespace reelmark {

// Passes everything on to another device and notes when the buffer was
// handed to it: the sound cannot start before.
class WriteClockDevice final : public ForwardingWaveOutDevice {
public:
    using ForwardingWaveOutDevice::ForwardingWaveOutDevice;

    bool write(WaveOutHandle handle, WaveHeader &header) override
    {
        written = std::chrono::steady_clock::now();
        return ForwardingWaveOutDevice::write(handle, header);
    }

    std::chrono::steady_clock::time_point written;
};

} // namespace reelmark
