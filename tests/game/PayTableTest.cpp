// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/PayTable.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace reelmark {
namespace {

// Pins each symbol's three-of-a-kind multiplier to a literal number, then checks the display order
// against those multipliers.
TEST(PayTable, multipliersAreThoseThePlayerIsShown)
{
    EXPECT_EQ(threeOfAKindMultiplier(SymbolId::Flag), 100);
    EXPECT_EQ(threeOfAKindMultiplier(SymbolId::Target), 50);
    EXPECT_EQ(threeOfAKindMultiplier(SymbolId::Bell), 24);
    EXPECT_EQ(threeOfAKindMultiplier(SymbolId::Firecracker), 18);
    EXPECT_EQ(threeOfAKindMultiplier(SymbolId::Globe), 14);
    EXPECT_EQ(threeOfAKindMultiplier(SymbolId::Cherries), 10);
    // Strictly greater, so equal neighbours fail too; the bound i + 1 stops at the last pair.
    for (std::size_t i = 0; i + 1 < PayTableOrder.size(); ++i)
        EXPECT_GT(threeOfAKindMultiplier(PayTableOrder[i]), threeOfAKindMultiplier(PayTableOrder[i + 1]));
}

} // namespace
} // namespace reelmark
