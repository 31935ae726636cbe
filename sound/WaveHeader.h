// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <atomic>
#include <cstdint>

namespace reelmark {

// Set in WaveHeader::flags by the device when it has finished with the buffer.
inline constexpr std::uint32_t WaveHeaderDone = 1;

// Describes one buffer to play. The device sets the done bit from a thread of
// its own, so the flags are atomic and each look sees the latest value.
struct WaveHeader {
    const std::uint8_t *data = nullptr;
    std::uint32_t bufferLength = 0;
    std::atomic<std::uint32_t> flags{0};
    std::uint32_t loopCount = 0;

    bool isDone() const { return (flags.load(std::memory_order_acquire) & WaveHeaderDone) != 0; }
};

} // namespace reelmark
