// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/LittleEndian.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <span>

namespace reelmark {
namespace {

TEST(LittleEndian, readsAndWritesTheLowByteFirstAndOnlyItsOwnBytes)
{
    const std::array<std::uint8_t, 5> stored = {0x78, 0x56, 0x34, 0x12, 0xFF};
    EXPECT_EQ(readLittleEndian<std::uint16_t>(stored), 0x5678U);
    EXPECT_EQ(readLittleEndian<std::uint32_t>(stored), 0x12345678U);

    std::array<std::uint8_t, 5> bytes = {0xEE, 0xEE, 0xEE, 0xEE, 0xEE};
    writeLittleEndian(bytes, std::uint16_t{0xABCD});
    EXPECT_EQ(bytes, (std::array<std::uint8_t, 5>{0xCD, 0xAB, 0xEE, 0xEE, 0xEE}));
    writeLittleEndian(std::span(bytes).subspan(1), std::uint32_t{0x89ABCDEF});
    EXPECT_EQ(bytes, (std::array<std::uint8_t, 5>{0xCD, 0xEF, 0xCD, 0xAB, 0x89}));
}

} // namespace
} // namespace reelmark
