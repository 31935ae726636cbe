// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/PayTable.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace reelmark {
namespace {

constexpr SymbolId F = SymbolId::Flag;
constexpr SymbolId T = SymbolId::Target;
constexpr SymbolId X = SymbolId::Firecracker;
constexpr SymbolId G = SymbolId::Globe;
constexpr SymbolId C = SymbolId::Cherries;
constexpr SymbolId B = SymbolId::Bell;

TEST(PayTable, multipliersAreThoseThePlayerIsShown)
{
    EXPECT_EQ(threeOfAKindMultiplier(F), 100);
    EXPECT_EQ(threeOfAKindMultiplier(T), 50);
    EXPECT_EQ(threeOfAKindMultiplier(B), 24);
    EXPECT_EQ(threeOfAKindMultiplier(X), 18);
    EXPECT_EQ(threeOfAKindMultiplier(G), 14);
    EXPECT_EQ(threeOfAKindMultiplier(C), 10);
    for (std::size_t i = 0; i + 1 < PayTableOrder.size(); ++i)
        EXPECT_GT(threeOfAKindMultiplier(PayTableOrder[i]), threeOfAKindMultiplier(PayTableOrder[i + 1]));
}
} // namespace
} // namespace reelmark
