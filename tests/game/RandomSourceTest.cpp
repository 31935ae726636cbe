// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/RandomSource.h"

#include <gtest/gtest.h>

namespace reelmark {
namespace {

// Draws 100000 pairs from two generators seeded alike and requires every value to lie in [0, 1)
// and equal its twin, ending at the first mismatch.
TEST(ClockSeededRandom, staysInsideZeroToOneAndRepeatsForTheSameSeed)
{
    ClockSeededRandom first(42);
    ClockSeededRandom second(42);
    for (int i = 0; i < 100000; ++i) {
        const double value = first.next();
        ASSERT_GE(value, 0.0);
        ASSERT_LT(value, 1.0);
        ASSERT_EQ(value, second.next());
    }
}

} // namespace
} // namespace reelmark
