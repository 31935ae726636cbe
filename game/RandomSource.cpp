// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/RandomSource.h"

#include <chrono>

namespace reelmark {

ClockSeededRandom::ClockSeededRandom(std::uint64_t seed)
    : m_engine(seed)
{
}

ClockSeededRandom ClockSeededRandom::fromClock()
{
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    return ClockSeededRandom(static_cast<std::uint64_t>(ticks));
}

double ClockSeededRandom::next()
{
    // Not std::generate_canonical: some standard libraries let it return 1.0.
    constexpr double OneOver2To53 = 1.0 / 9007199254740992.0;
    return static_cast<double>(m_engine() >> 11) * OneOver2To53;
}

} // namespace reelmark
