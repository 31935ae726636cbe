// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sound/FourCC.h"

#include <cstdint>

namespace reelmark {

// Describes one RIFF chunk found by RiffFileService::descend.
struct ChunkInfo {
    FourCC ckid{};                  // chunk id
    std::uint32_t cksize = 0;       // bytes of the chunk's data, as the file declares them
    FourCC fccType{};               // form type of a "RIFF" chunk
    std::uint32_t dwDataOffset = 0; // file offset of the chunk's data
    std::uint32_t dwFlags = 0;
};

} // namespace reelmark
