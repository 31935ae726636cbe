// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sound/WaveFormatRecord.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace reelmark {

// A small RIFF writer for test files, sound or deliberately broken.
using Bytes = std::vector<std::uint8_t>;

Bytes join(std::initializer_list<Bytes> parts);
Bytes text(std::string_view characters);
Bytes littleEndian32(std::uint32_t value);

// A chunk with its true size, and the pad byte when that is odd.
Bytes chunk(std::string_view id, const Bytes &body);
// A chunk header declaring `declaredSize` followed by `body` as it is.
Bytes chunkDeclaring(std::string_view id, std::uint32_t declaredSize, const Bytes &body);
// A "RIFF" chunk of the given form type holding `chunks`.
Bytes riffForm(std::string_view formType, std::initializer_list<Bytes> chunks);

Bytes formatBody(const WaveFormatFields &format);
// `count` bytes that differ from one seed to another.
Bytes sampleBytes(std::size_t count, std::uint8_t seed);

} // namespace reelmark
