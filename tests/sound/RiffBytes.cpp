// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/sound/RiffBytes.h"

namespace reelmark {

Bytes join(std::initializer_list<Bytes> parts)
{
    Bytes joined;
    for (const Bytes &part : parts)
        joined.insert(joined.end(), part.begin(), part.end());
    return joined;
}

Bytes text(std::string_view characters)
{
    return Bytes(characters.begin(), characters.end());
}

Bytes littleEndian32(std::uint32_t value)
{
    return {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
            static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
}

Bytes chunk(std::string_view id, const Bytes &body)
{
    Bytes bytes = chunkDeclaring(id, static_cast<std::uint32_t>(body.size()), body);
    if (body.size() % 2 != 0)
        bytes.push_back(0);
    return bytes;
}

Bytes chunkDeclaring(std::string_view id, std::uint32_t declaredSize, const Bytes &body)
{
    return join({text(id), littleEndian32(declaredSize), body});
}

Bytes riffForm(std::string_view formType, std::initializer_list<Bytes> chunks)
{
    Bytes body = text(formType);
    for (const Bytes &part : chunks)
        body.insert(body.end(), part.begin(), part.end());
    return chunkDeclaring("RIFF", static_cast<std::uint32_t>(body.size()), body);
}

Bytes formatBody(const WaveFormatFields &format)
{
    const WaveFormatRecord record = encodeWaveFormat(format);
    return Bytes(record.begin(), record.end());
}

Bytes sampleBytes(std::size_t count, std::uint8_t seed)
{
    Bytes bytes(count);
    for (std::size_t k = 0; k < count; ++k)
        bytes[k] = static_cast<std::uint8_t>(seed * 37 + k * 11 + 1);
    return bytes;
}

} // namespace reelmark
