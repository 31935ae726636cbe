// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sound/ChunkInfo.h"

#include <cstdint>
#include <span>
#include <string>

namespace reelmark {

// Names an open RIFF file; NoRiffFile when an open failed.
using RiffHandle = std::uint32_t;
inline constexpr RiffHandle NoRiffFile = 0;

enum class DescendSearch {
    FindRiff,  // a "RIFF" chunk whose form type is the given fccType
    FindChunk, // a chunk whose id is the given ckid
};

// Reads RIFF files chunk by chunk. A file keeps a read position, 0 after open.
class RiffFileService {
public:
    virtual ~RiffFileService() = default;

    // Opens a regular file for reading. One file is open at a time: close it
    // before the next open.
    virtual RiffHandle open(const std::string &path) = 0;

    // Searches on from the current position, chunk by chunk, for what `search`
    // names, staying inside `parent` when one is given (else up to the end of
    // the file). When found, fills `chunk` and leaves the position after the form
    // type (FindRiff) or at the chunk's data (FindChunk). Chunks that run past
    // the parent end the search.
    virtual bool descend(RiffHandle file, ChunkInfo &chunk, const ChunkInfo *parent, DescendSearch search) = 0;

    // Reads up to destination.size() bytes from the position and moves past
    // them: the count read, 0 at the end of the file, -1 on an error.
    virtual long read(RiffHandle file, std::span<std::uint8_t> destination) = 0;

    // Moves past `chunk`'s data and its pad byte when its size is odd; false
    // when that lies past the end of the file.
    virtual bool ascend(RiffHandle file, const ChunkInfo &chunk) = 0;

    virtual bool close(RiffHandle file) = 0;

    // Why the last failed operation failed, with the offsets of the walk, for
    // the diagnostic log; empty when the service cannot say.
    virtual std::string failureCause() const { return {}; }
};

} // namespace reelmark
