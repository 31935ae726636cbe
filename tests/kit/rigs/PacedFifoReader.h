// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tests/kit/fixtures/RiffBytes.h"

#include <atomic>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <mutex>
#include <thread>

namespace reelmark {

// A FIFO that a thread of its own reads at a sound's byte rate, like a sound
// card taking samples: a writer of the FIFO is paced by it, each writer from
// its first bytes. The pipe holds only a page, so little is ahead of the
// reader. stall() makes it stop reading, as a device that hangs; a stall ends
// by itself after `stallLimit`, so that a writer stuck on it cannot keep a
// test from ending.
// leave() closes the reading end for good, as a recorder that quits.
class PacedFifoReader {
public:
    PacedFifoReader(std::filesystem::path path, std::size_t bytesPerSecond,
                    std::chrono::milliseconds stallLimit = std::chrono::seconds(3));
    PacedFifoReader(const PacedFifoReader &) = delete;
    PacedFifoReader &operator=(const PacedFifoReader &) = delete;
    // Reads on, unpaced, until the writer has gone (or a few seconds), so a
    // writer is never left writing to a FIFO without a reader.
    ~PacedFifoReader();

    const std::filesystem::path &path() const { return m_path; }
    std::size_t pipeBytes() const { return m_pipeBytes; }
    std::size_t bytesRead() const { return m_bytesRead.load(); }
    // Everything read so far.
    Bytes received() const;
    void stall();
    bool stalled() const { return m_stalled.load(); }
    void leave() { m_leaving = true; }
    bool left() const { return m_left.load(); }

private:
    void run();

    std::filesystem::path m_path;
    std::size_t m_bytesPerSecond;
    std::chrono::milliseconds m_stallLimit;
    int m_descriptor = -1;
    std::size_t m_pipeBytes = 0;
    std::atomic<std::size_t> m_bytesRead{0};
    std::atomic<bool> m_stalled{false};
    std::atomic<bool> m_finishing{false};
    std::atomic<bool> m_leaving{false};
    std::atomic<bool> m_left{false};
    mutable std::mutex m_mutex;
    Bytes m_received;
    std::thread m_thread;
};

} // namespace reelmark
