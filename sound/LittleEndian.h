// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>

namespace reelmark {

// RIFF and WAVE store their integers least significant byte first. Both
// functions use the first sizeof(Integer) bytes of `bytes`, which must hold
// that many.

template <std::unsigned_integral Integer>
constexpr Integer readLittleEndian(std::span<const std::uint8_t> bytes)
{
    Integer value = 0;
    for (std::size_t k = sizeof(Integer); k-- > 0;)
        value = static_cast<Integer>(value << 8U | bytes[k]);
    return value;
}

template <std::unsigned_integral Integer>
constexpr void writeLittleEndian(std::span<std::uint8_t> bytes, Integer value)
{
    for (std::size_t k = 0; k < sizeof(Integer); ++k)
        bytes[k] = static_cast<std::uint8_t>(value >> (8 * k));
}

} // namespace reelmark
