// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sound/BoundedFileCalls.h"
#include "sound/RiffFileService.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace reelmark {

// RiffFileService over regular files on disk; nothing else at the path is
// opened, and an open never waits. Every search step advances by at least a
// chunk header, so forged or zero sizes cannot make it loop, and a search
// passes over at most MaxChunksPassedOver chunks. An open fails while a file
// is open.
//
// The window turns no event loop while a sound loads, so no call into the
// file system may hold it for long: each runs on a thread of its own
// (BoundedFileCalls), and all the calls made on a file from its open on must
// have returned within `bound`. Past it the call fails as a read that fails
// (the load then shows its box), and the file's last call may go on inside
// the kernel alone: until it returns, every open fails at once.
class RiffFileReader final : public RiffFileService {
public:
    // How long a player waits at a Spin, the window standing still, before a
    // file that does not answer is given up: about as long as a hand lasts,
    // and as long as the sound device is given to open. A sound of the game
    // loads in a millisecond from the disk cache, in a few tens from a
    // sleeping disk.
    static constexpr std::chrono::milliseconds LoadBound{2000};
    // Sound files carry a handful of chunks (the format, the samples, some
    // "LIST", "fact", "cue " or "JUNK"); a search that passes over this many
    // gives up. Their headers fill half a read window.
    static constexpr unsigned MaxChunksPassedOver = 4096;

    explicit RiffFileReader(std::chrono::milliseconds bound = LoadBound);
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
        // Every call on the file returns by then: the open plus the bound.
        BoundedFileCalls::Clock::time_point deadline;
    };

    // The `count` bytes at `offset`, read into the window when they are not
    // there yet; valid until the next call. Null past the end or when the
    // read failed.
    const std::uint8_t *bytesAt(OpenFile &file, std::uint64_t offset, std::size_t count);
    // Reads up to destination.size() bytes at `offset` within the file's
    // deadline: the count read, or -1 with the failure kept.
    long readAt(OpenFile &file, std::uint64_t offset, std::span<std::uint8_t> destination);

    // Why the last operation failed, kept as facts and put into words only
    // when asked: a failed search costs no text.
    enum class FailureKind {
        None,
        NoSuchHandle,
        AlreadyOpen,
        OpenError,   // error
        OpenStalled, // calls
        NotRegularFile,
        ReplacedOnOpen,
        NotFound,      // search, wanted, from, to, passedOver, walkEnd (offset, seen, size)
        ReadError,     // offset, error
        ReadStalled,   // offset, stalled (as the file's calls ended)
        CallsStuck,    // stuck (the last call's offset and how long it has run)
        ReadNothing,   // size bytes asked at offset
        AscendPastEnd, // seen at offset, size
        CloseError,    // error
    };
    enum class WalkEnd {
        ReachedEnd,
        HeaderUnreadable, // at offset
        ChunkLimit,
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
        BoundedFileCalls::Outcome calls = BoundedFileCalls::Outcome::Done;
        long long stuckMilliseconds = 0;
    };

    OpenFile *find(RiffHandle file);
    // Keeps why an operation failed; false, for the caller to return.
    bool failBecause(const Failure &failure);

    std::chrono::milliseconds m_bound;
    BoundedFileCalls m_calls;
    // Why the last read of the file failed, when it was the bound or a stuck
    // call: the search that met it says so.
    Failure m_readFailure;
    OpenFile m_file; // descriptor -1 while no file is open
    // The open file's handle, else the last one given. Each open gives the
    // next, so a closed file's handle is never taken for another.
    RiffHandle m_handle = NoRiffFile;
    std::string m_path; // of the open file, else the last one opened
    Failure m_failure;
};

} // namespace reelmark
