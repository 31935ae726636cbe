// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>

namespace reelmark {

// The 16-byte PCM format record of a WAVE file's "fmt " chunk, byte for byte.
using WaveFormatRecord = std::array<std::uint8_t, 16>;

inline constexpr std::uint16_t WaveFormatPcm = 1;
inline constexpr std::uint16_t WaveFormatIeeeFloat = 3;
inline constexpr std::uint16_t WaveFormatALaw = 6;
inline constexpr std::uint16_t WaveFormatMuLaw = 7;

// The record's fields; all little-endian in the record.
struct WaveFormatFields {
    std::uint16_t formatTag = 0;
    std::uint16_t channels = 0;
    std::uint32_t samplesPerSecond = 0;
    std::uint32_t averageBytesPerSecond = 0;
    std::uint16_t blockAlign = 0;
    std::uint16_t bitsPerSample = 0;

    friend constexpr bool operator==(const WaveFormatFields &, const WaveFormatFields &) = default;
};

constexpr WaveFormatFields decodeWaveFormat(const WaveFormatRecord &record)
{
    const auto u16 = [&record](std::size_t at) { return static_cast<std::uint16_t>(record[at] | record[at + 1] << 8); };
    const auto u32 = [&record](std::size_t at) {
        return static_cast<std::uint32_t>(record[at]) | static_cast<std::uint32_t>(record[at + 1]) << 8 |
               static_cast<std::uint32_t>(record[at + 2]) << 16 | static_cast<std::uint32_t>(record[at + 3]) << 24;
    };
    return {u16(0), u16(2), u32(4), u32(8), u16(12), u16(14)};
}

constexpr WaveFormatRecord encodeWaveFormat(const WaveFormatFields &fields)
{
    WaveFormatRecord record{};
    const auto put = [&record](std::size_t at, std::uint32_t value, std::size_t bytes) {
        for (std::size_t k = 0; k < bytes; ++k)
            record[at + k] = static_cast<std::uint8_t>(value >> (8 * k));
    };
    put(0, fields.formatTag, 2);
    put(2, fields.channels, 2);
    put(4, fields.samplesPerSecond, 4);
    put(8, fields.averageBytesPerSecond, 4);
    put(12, fields.blockAlign, 2);
    put(14, fields.bitsPerSample, 2);
    return record;
}

// Integer PCM with consistent block alignment and byte rate.
constexpr WaveFormatFields pcmWaveFormat(std::uint16_t channels, std::uint32_t samplesPerSecond,
                                         std::uint16_t bitsPerSample)
{
    const auto blockAlign = static_cast<std::uint16_t>(channels * ((bitsPerSample + 7) / 8));
    return {WaveFormatPcm, channels, samplesPerSecond, samplesPerSecond * blockAlign, blockAlign, bitsPerSample};
}

} // namespace reelmark
