// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/BoundedFileCalls.h"

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include <unistd.h>

namespace reelmark {

// Hands file system calls to one worker thread and lets the caller stop waiting at a deadline.
// run() stores the call and raises given; work() runs it and raises finished, so given ahead of
// finished means busy. The owner and the worker hold shares of this state, which therefore
// outlives the owner while a call is stuck. Both sides wait on the same condition variable, which
// is why they wait with a predicate and wake with notify_all.
struct BoundedFileCalls::Shared {
    std::mutex mutex;
    std::condition_variable changed;
    std::thread thread;
    std::function<void()> call; // the call waiting or running
    std::uint64_t given = 0;    // calls handed to the thread so far
    std::uint64_t finished = 0; // calls the thread has returned from
    Clock::time_point started;  // of the call running
    std::vector<int> toClose;
    bool ending = false;

    void work()
    {
        std::unique_lock lock(mutex);
        for (;;) {
            changed.wait(lock, [this] { return ending || given > finished || !toClose.empty(); });
            if (given > finished) {
                std::function<void()> running = std::move(call);
                started = Clock::now();
                // The lock is off during the call, so that a caller past its deadline can leave
                // run() and stuckFor() can answer.
                lock.unlock();
                running();
                running = nullptr; // what it owns goes here, off the lock
                lock.lock();
                ++finished;
                changed.notify_all();
            }
            // The list is swapped out first, because closeLater() may add to it while the lock is
            // off; what it adds is met on the next round.
            for (const int descriptor : std::exchange(toClose, {})) {
                lock.unlock();
                ::close(descriptor);
                lock.lock();
            }
            if (ending && given == finished && toClose.empty())
                return;
        }
    }

    bool busy() const { return given > finished; }
};

BoundedFileCalls::BoundedFileCalls()
    : m_shared(std::make_shared<Shared>())
{
}

BoundedFileCalls::~BoundedFileCalls()
{
    std::unique_lock lock(m_shared->mutex);
    m_shared->ending = true;
    const bool stuck = m_shared->busy();
    lock.unlock();
    m_shared->changed.notify_all();
    if (!m_shared->thread.joinable())
        return;
    // Joining a stuck thread would make the owner wait for as long as the kernel does.
    if (stuck)
        m_shared->thread.detach(); // it holds the shared state until it returns
    else
        m_shared->thread.join();
}

BoundedFileCalls::Outcome BoundedFileCalls::run(std::function<void()> call, Clock::time_point deadline)
{
    Shared &shared = *m_shared;
    std::unique_lock lock(shared.mutex);
    if (shared.busy())
        return Outcome::Busy;
    if (!shared.thread.joinable()) {
        try {
            shared.thread = std::thread([state = m_shared] { state->work(); });
        } catch (const std::system_error &) {
            return Outcome::NoThread;
        }
    }
    shared.call = std::move(call);
    // With four calls given before, mine is 5 and the wait below ends once finished reaches 5.
    const std::uint64_t mine = ++shared.given;
    shared.changed.notify_all();
    if (!shared.changed.wait_until(lock, deadline, [&shared, mine] { return shared.finished >= mine; }))
        return Outcome::Missed;
    return Outcome::Done;
}

void BoundedFileCalls::closeLater(int descriptor)
{
    {
        const std::lock_guard lock(m_shared->mutex);
        // Without a thread no call can be using the descriptor, and nothing would empty the list.
        if (!m_shared->thread.joinable()) {
            ::close(descriptor);
            return;
        }
        m_shared->toClose.push_back(descriptor);
    }
    m_shared->changed.notify_all();
}

BoundedFileCalls::Clock::duration BoundedFileCalls::stuckFor() const
{
    const std::lock_guard lock(m_shared->mutex);
    return m_shared->busy() ? Clock::now() - m_shared->started : Clock::duration::zero();
}

} // namespace reelmark
