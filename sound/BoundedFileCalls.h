// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace reelmark {

// Runs calls into the file system on a thread of its own, and waits for each
// no longer than its deadline: a read from a stale network mount, or from a
// FUSE file whose server hangs, may stay inside the kernel for good, and the
// caller must not stay there with it. A call that misses its deadline keeps
// the thread until it returns; meanwhile every other call is refused at once,
// so there is never more than this one thread, stuck or not, and the next
// call after the stuck one has returned takes the same thread again.
// A call must own what it touches (its buffers, its descriptor): once missed,
// it may still run long after the caller has gone. Descriptors handed to
// closeLater() are closed on the thread, after any call still running.
class BoundedFileCalls {
public:
    using Clock = std::chrono::steady_clock;

    enum class Outcome {
        Done,
        Missed,   // the deadline passed first; the call goes on alone
        Busy,     // an earlier missed call has not returned yet
        NoThread, // the thread could not be started
    };

    BoundedFileCalls();
    BoundedFileCalls(const BoundedFileCalls &) = delete;
    BoundedFileCalls &operator=(const BoundedFileCalls &) = delete;
    // Ends the thread, or leaves a stuck one to end on its own.
    ~BoundedFileCalls();

    Outcome run(std::function<void()> call, Clock::time_point deadline);

    // Closes `descriptor` on the thread once it is free, without waiting.
    void closeLater(int descriptor);

    // How long the missed call has been running; zero when none is.
    Clock::duration stuckFor() const;

private:
    struct Shared;
    std::shared_ptr<Shared> m_shared;
};

} // namespace reelmark
