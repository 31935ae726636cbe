// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/kit/rigs/PacedFifoReader.h"

#include <cerrno>
#include <stdexcept>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace reelmark {
namespace {

constexpr auto Tick = std::chrono::milliseconds(5);
constexpr auto FinishLimit = std::chrono::seconds(5);

} // namespace

PacedFifoReader::PacedFifoReader(std::filesystem::path path, std::size_t bytesPerSecond,
                                 std::chrono::milliseconds stallLimit)
    : m_path(std::move(path))
    , m_bytesPerSecond(bytesPerSecond)
    , m_stallLimit(stallLimit)
{
    if (::mkfifo(m_path.c_str(), 0600) != 0)
        throw std::runtime_error("cannot make the FIFO " + m_path.string());
    // Non-blocking, so that opening needs no writer yet, and reading finds
    // nothing rather than waiting when none is there.
    m_descriptor = ::open(m_path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (m_descriptor < 0)
        throw std::runtime_error("cannot open the FIFO " + m_path.string());
    const int size = ::fcntl(m_descriptor, F_SETPIPE_SZ, 4096);
    m_pipeBytes = static_cast<std::size_t>(size > 0 ? size : ::fcntl(m_descriptor, F_GETPIPE_SZ));
    m_thread = std::thread(&PacedFifoReader::run, this);
}

PacedFifoReader::~PacedFifoReader()
{
    m_finishing = true;
    m_thread.join();
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

Bytes PacedFifoReader::received() const
{
    const std::lock_guard lock(m_mutex);
    return m_received;
}

void PacedFifoReader::stall()
{
    m_stalled = true;
}

void PacedFifoReader::run()
{
    using Clock = std::chrono::steady_clock;
    Clock::time_point paceStart{};
    Clock::time_point stallStart{};
    Clock::time_point finishStart{};
    std::size_t pacedBytes = 0; // read since paceStart
    bool writerSeen = false;
    std::uint8_t buffer[65536];
    for (;;) {
        if (m_leaving) {
            // Marked before the close: a writer that fails because the
            // reader went may return to the test at once, and the test must
            // then see that the reader has gone.
            m_left = true;
            ::close(m_descriptor);
            m_descriptor = -1;
            return;
        }
        const Clock::time_point now = Clock::now();
        if (m_finishing && finishStart == Clock::time_point{})
            finishStart = now;
        if (m_finishing && now - finishStart > FinishLimit)
            return;
        if (m_stalled && !m_finishing) {
            if (stallStart == Clock::time_point{})
                stallStart = now;
            if (now - stallStart < m_stallLimit) {
                std::this_thread::sleep_for(Tick);
                continue;
            }
            m_stalled = false;
        }
        if (stallStart != Clock::time_point{}) {
            // Pacing starts afresh after a stall: the device does not catch up.
            stallStart = {};
            paceStart = now;
            pacedBytes = 0;
        }
        std::size_t allowed = sizeof buffer;
        if (!m_finishing && paceStart != Clock::time_point{}) {
            const auto elapsed = std::chrono::duration_cast<std::chrono::microseconds>(now - paceStart).count();
            const std::size_t due = static_cast<std::size_t>(elapsed) * m_bytesPerSecond / 1'000'000;
            allowed = std::min(allowed, due > pacedBytes ? due - pacedBytes : 0);
        }
        const ssize_t got = allowed == 0 ? -1 : ::read(m_descriptor, buffer, allowed);
        if (got > 0) {
            if (paceStart == Clock::time_point{}) {
                // The device starts playing with the first bytes it gets.
                paceStart = now;
                pacedBytes = 0;
            }
            writerSeen = true;
            pacedBytes += static_cast<std::size_t>(got);
            {
                const std::lock_guard lock(m_mutex);
                m_received.insert(m_received.end(), buffer, buffer + got);
            }
            m_bytesRead += static_cast<std::size_t>(got);
            continue;
        }
        // 0: no writer has the FIFO open (none yet, or it has gone). The
        // next one is paced from its first bytes, as a card starts a sound.
        if (got == 0)
            paceStart = {};
        if (got == 0 && m_finishing && writerSeen)
            return;
        if (got == 0 && m_finishing && now - finishStart > std::chrono::milliseconds(200))
            return;
        std::this_thread::sleep_for(Tick);
    }
}

} // namespace reelmark
