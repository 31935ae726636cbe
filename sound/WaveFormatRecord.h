// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sound/LittleEndian.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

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
    const std::span<const std::uint8_t> bytes(record);
    const auto u16 = [bytes](std::size_t at) { return readLittleEndian<std::uint16_t>(bytes.subspan(at)); };
    const auto u32 = [bytes](std::size_t at) { return readLittleEndian<std::uint32_t>(bytes.subspan(at)); };
    return {u16(0), u16(2), u32(4), u32(8), u16(12), u16(14)};
}

constexpr WaveFormatRecord encodeWaveFormat(const WaveFormatFields &fields)
{
    WaveFormatRecord record{};
    const std::span<std::uint8_t> bytes(record);
    writeLittleEndian(bytes.subspan(0), fields.formatTag);
    writeLittleEndian(bytes.subspan(2), fields.channels);
    writeLittleEndian(bytes.subspan(4), fields.samplesPerSecond);
    writeLittleEndian(bytes.subspan(8), fields.averageBytesPerSecond);
    writeLittleEndian(bytes.subspan(12), fields.blockAlign);
    writeLittleEndian(bytes.subspan(14), fields.bitsPerSample);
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
