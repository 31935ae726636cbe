// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/hand/HandClock.h"

#include <thread>

namespace reelmark {

HandClock::TimePoint SteadyHandClock::now()
{
    return std::chrono::steady_clock::now();
}

void SteadyHandClock::sleepUntil(TimePoint deadline)
{
    std::this_thread::sleep_until(deadline);
}

} // namespace reelmark
