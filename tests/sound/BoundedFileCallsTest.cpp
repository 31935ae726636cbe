// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/BoundedFileCalls.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

namespace reelmark {
namespace {

using std::chrono::milliseconds;
using Outcome = BoundedFileCalls::Outcome;

BoundedFileCalls::Clock::time_point in(milliseconds wait)
{
    return BoundedFileCalls::Clock::now() + wait;
}

// A call that stays inside "the kernel" until released, as a read from a
// hung mount does: the caller gets its answer at the deadline, the next
// callers at once, and once the call has returned the same thread serves
// again.
TEST(BoundedFileCalls, aCallPastItsDeadlineIsLeftAloneAndTheThreadServesAgainOnceItReturns)
{
    BoundedFileCalls calls;
    std::thread::id first;
    ASSERT_EQ(calls.run([&first] { first = std::this_thread::get_id(); }, in(milliseconds(10'000))), Outcome::Done);

    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    EXPECT_EQ(calls.run([released] { released.wait(); }, in(milliseconds(50))), Outcome::Missed);
    bool ran = false;
    EXPECT_EQ(calls.run([&ran] { ran = true; }, in(milliseconds(10'000))), Outcome::Busy);
    EXPECT_FALSE(ran);
    EXPECT_GT(calls.stuckFor(), BoundedFileCalls::Clock::duration::zero());

    release.set_value();
    Outcome after = Outcome::Busy;
    for (int attempt = 0; attempt < 1000 && after == Outcome::Busy; ++attempt) {
        after = calls.run([] {}, in(milliseconds(10'000)));
        if (after == Outcome::Busy)
            std::this_thread::sleep_for(milliseconds(10));
    }
    EXPECT_EQ(after, Outcome::Done);
    std::thread::id again;
    ASSERT_EQ(calls.run([&again] { again = std::this_thread::get_id(); }, in(milliseconds(10'000))), Outcome::Done);
    EXPECT_EQ(again, first) << "a second thread was started";
    EXPECT_EQ(calls.stuckFor(), BoundedFileCalls::Clock::duration::zero());
}

// A descriptor given up while a call on it is stuck is closed only after
// that call, so the call never meets another file under its number.
TEST(BoundedFileCalls, aDescriptorIsClosedAfterTheCallStillRunning)
{
    BoundedFileCalls calls;
    const int descriptor = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    ASSERT_GE(descriptor, 0);
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    ASSERT_EQ(calls.run([released] { released.wait(); }, in(milliseconds(20))), Outcome::Missed);

    calls.closeLater(descriptor);
    std::this_thread::sleep_for(milliseconds(50));
    EXPECT_NE(::fcntl(descriptor, F_GETFD), -1) << "closed while the call was still running";

    release.set_value();
    bool closed = false;
    for (int attempt = 0; attempt < 1000 && !closed; ++attempt) {
        closed = ::fcntl(descriptor, F_GETFD) == -1;
        if (!closed)
            std::this_thread::sleep_for(milliseconds(10));
    }
    EXPECT_TRUE(closed);
}

} // namespace
} // namespace reelmark
