// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/LineBetColour.h"

#include <gtest/gtest.h>

namespace reelmark {
namespace {

// Pins the colour value for each line bet from 0, an unstaked payline, to 4, the share each
// payline holds at a full stake.
TEST(LineBetColour, givesEachLineBetItsIndicatorColour)
{
    EXPECT_EQ(LineBetColour(0).hex(), 0xC0C0C0u);
    EXPECT_EQ(LineBetColour(1).hex(), 0xFFFFFFu);
    EXPECT_EQ(LineBetColour(2).hex(), 0x80FF80u);
    EXPECT_EQ(LineBetColour(3).hex(), 0xFF0000u);
    EXPECT_EQ(LineBetColour(4).hex(), 0xFF80FFu);
}

} // namespace
} // namespace reelmark
