// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tests/kit/fakes/CallLog.h"

#include "ui/hand/HandClock.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace reelmark::test {

// Time that moves only when someone sleeps: a sleep ends at its deadline (or
// at once when that has passed) plus oversleep, as a busy machine wakes late.
// Logs each sleep as "clock.sleep until <deadline> us", counted from Epoch.
class FakeClock final : public HandClock {
public:
    FakeClock() = default;
    explicit FakeClock(CallLog &log)
        : m_record(log)
    {
    }

    TimePoint now() override { return current; }
    void sleepUntil(TimePoint deadline) override
    {
        deadlines.push_back(deadline);
        m_record("clock.sleep until " + std::to_string(sinceEpochUs(deadline)) + " us");
        current = std::max(current, deadline) + oversleep;
        if (duringSleep)
            duringSleep(static_cast<int>(deadlines.size()));
    }

    static constexpr TimePoint Epoch = TimePoint{std::chrono::hours(1)};
    static long long sinceEpochUs(TimePoint t)
    {
        return std::chrono::duration_cast<std::chrono::microseconds>(t - Epoch).count();
    }

    TimePoint current = Epoch;
    std::chrono::steady_clock::duration oversleep{0};
    std::vector<TimePoint> deadlines;
    std::function<void(int sleep)> duringSleep;

private:
    CallRecorder m_record;
};

} // namespace reelmark::test
