// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tests/sound/RiffBytes.h"

#include "sound/WaveFormatRecord.h"

#include <string>
#include <string_view>
#include <vector>

namespace reelmark {

// The test suite's WAVE files, sound and broken; they also seed the fuzzer.
struct WaveFixture {
    std::string name;
    Bytes bytes;
};

inline constexpr WaveFormatFields FirstFormat = pcmWaveFormat(1, 44100, 16);
inline constexpr WaveFormatFields SecondFormat = pcmWaveFormat(2, 8000, 8);
inline constexpr WaveFormatFields FloatFormat = {WaveFormatIeeeFloat, 1, 44100, 176400, 4, 32};

Bytes firstSamples();  // the "data" of fixture "first"
Bytes secondSamples(); // the "data" of "second" and of the broken files

const std::vector<WaveFixture> &waveFixtures();
const Bytes &waveFixture(std::string_view name);

} // namespace reelmark
