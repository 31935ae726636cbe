// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>

namespace reelmark {

// The time a hand paces its animation by. sleepUntil returns at the deadline,
// or at once when it has passed, and does not use the processor meanwhile.
class HandClock {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    virtual ~HandClock() = default;
    virtual TimePoint now() = 0;
    virtual void sleepUntil(TimePoint deadline) = 0;
};

// The real clock: the monotonic steady clock, sleeping the thread.
class SteadyHandClock final : public HandClock {
public:
    TimePoint now() override;
    void sleepUntil(TimePoint deadline) override;
};

} // namespace reelmark
