// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sound/RiffFileService.h"

#include <cstdint>
#include <string>
#include <vector>

namespace reelmark {

// RiffFileService over regular files on disk; nothing else at the path is
// opened, and an open never waits. Every search step advances by at least a
// chunk header, so forged or zero sizes cannot make it loop. An open fails
// while a file is open.
class RiffFileReader final : public RiffFileService {
public:
    RiffFileReader() = default;
    RiffFileReader(const RiffFileReader &) = delete;
    RiffFileReader &operator=(const RiffFileReader &) = delete;
    ~RiffFileReader() override;

    RiffHandle open(const std::string &path) override;
    bool descend(RiffHandle file, ChunkInfo &chunk, const ChunkInfo *parent, DescendSearch search) override;
    long read(RiffHandle file, std::span<std::uint8_t> destination) override;
    bool ascend(RiffHandle file, const ChunkInfo &chunk) override;
    bool close(RiffHandle file) override;
    std::string failureCause() const override;

private:
    struct OpenFile {
        int descriptor = -1;
        std::uint64_t size = 0;
        std::uint64_t position = 0;
        // The bytes last read for the chunk search, from windowStart on.
        std::vector<std::uint8_t> window;
        std::uint64_t windowStart = 0;

        // The `count` bytes at `offset`, read into the window when they are
        // not there yet; valid until the next call. Null past the end.
        const std::uint8_t *bytesAt(std::uint64_t offset, std::size_t count);
    };

    // Why the last operation failed, kept as facts and put into words only
    // when asked: a failed search costs no text.
    enum class FailureKind {
        None,
        NoSuchHandle,
        AlreadyOpen,
        OpenError, // error
        NotRegularFile,
        ReplacedOnOpen,
        NotFound,      // search, wanted, from, to, passedOver, walkEnd (offset, seen, size)
        ReadError,     // offset, error
        ReadNothing,   // size bytes asked at offset
        AscendPastEnd, // seen at offset, size
        CloseError,    // error
    };
    enum class WalkEnd {
        ReachedEnd,
        HeaderUnreadable, // at offset
        OffsetLimit,
        ChunkPastEnd,  // seen at offset, declaring size
        LeftoverBytes, // size bytes at offset
    };
    struct Failure {
        FailureKind kind = FailureKind::None;
        int error = 0;
        DescendSearch search = DescendSearch::FindChunk;
        FourCC wanted{};
        FourCC seen{};
        std::uint64_t from = 0;
        std::uint64_t to = 0;
        std::uint64_t offset = 0;
        std::uint64_t size = 0;
        std::uint64_t fileSize = 0;
        unsigned passedOver = 0;
        WalkEnd walkEnd = WalkEnd::ReachedEnd;
        RiffHandle handle = NoRiffFile;
    };

    OpenFile *find(RiffHandle file);
    // Keeps why an operation failed; false, for the caller to return.
    bool failBecause(const Failure &failure);

    OpenFile m_file; // descriptor -1 while no file is open
    // The open file's handle, else the last one given. Each open gives the
    // next, so a closed file's handle is never taken for another.
    RiffHandle m_handle = NoRiffFile;
    std::string m_path; // of the open file, else the last one opened
    Failure m_failure;
};

} // namespace reelmark
