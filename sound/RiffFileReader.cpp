// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/RiffFileReader.h"

#include "sound/LittleEndian.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <limits>
#include <memory>
#include <new>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace reelmark {
namespace {

constexpr std::uint64_t ChunkHeaderBytes = 8;
constexpr std::uint64_t FormTypeBytes = 4;
constexpr FourCC RiffId = makeFourCC("RIFF");
constexpr FourCC ListId = makeFourCC("LIST");

// Chunk headers are read through a window of the file this large, so a walk
// over many small chunks costs memory reads rather than system calls.
constexpr std::size_t WindowBytes = 64 * 1024;
// The samples are read in pieces of at most this size, each into a buffer of
// the read's own (a read that outlives its deadline writes there, never into
// the caller's) and copied out once it has returned.
constexpr std::size_t ReadPieceBytes = 1 << 20;

using Outcome = BoundedFileCalls::Outcome;

// A chunk's data with the pad byte that keeps the next chunk on an even offset.
constexpr std::uint64_t paddedSize(std::uint32_t size)
{
    return std::uint64_t{size} + (size & 1U);
}

// Reads up to destination.size() bytes at offset: the count read, or -1.
long preadAll(int descriptor, std::uint64_t offset, std::span<std::uint8_t> destination)
{
    std::size_t done = 0;
    while (done < destination.size()) {
        const ssize_t got = ::pread(descriptor, destination.data() + done, destination.size() - done,
                                    static_cast<off_t>(offset + done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return -1;
        if (got == 0)
            break;
        done += static_cast<std::size_t>(got);
    }
    return static_cast<long>(done);
}

FourCC fourCCAt(const std::uint8_t *bytes)
{
    return {static_cast<char>(bytes[0]), static_cast<char>(bytes[1]), static_cast<char>(bytes[2]),
            static_cast<char>(bytes[3])};
}

std::string quoted(const FourCC &code)
{
    std::string text = "\"";
    for (const char c : code)
        text += c >= 0x20 && c < 0x7F ? c : '?';
    return text + '"';
}

bool hasFormType(const ChunkInfo &chunk)
{
    return chunk.ckid == RiffId || chunk.ckid == ListId;
}

} // namespace

namespace {

// What an open made on the call thread hands back. Once the caller has
// stopped waiting, the open closes the descriptor it got itself.
struct OpenAnswer {
    int descriptor = -1;
    int error = 0;
    bool regular = true;
    bool replaced = false;
    std::uint64_t size = 0;
    // The file's first window, read along with the open: a sound file of the
    // game is loaded from it whole, with one wait for the call thread.
    std::vector<std::uint8_t> firstBytes;
    std::atomic<bool> taken{false}; // by the first of the two to finish with it
};

void openOnThisThread(const std::string &path, OpenAnswer &answer)
{
    // Only regular files are opened, and without waiting: opening a FIFO
    // would wait for a writer, and a device file may act on being opened.
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        answer.error = errno;
        return;
    }
    if (!S_ISREG(status.st_mode)) {
        answer.regular = false;
        return;
    }
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (descriptor < 0) {
        answer.error = errno;
        return;
    }
    // The path may have been replaced meanwhile.
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        answer.replaced = true;
        return;
    }
    answer.descriptor = descriptor;
    answer.size = static_cast<std::uint64_t>(status.st_size);
    answer.firstBytes.resize(static_cast<std::size_t>(std::min<std::uint64_t>(WindowBytes, answer.size)));
    const long got = preadAll(descriptor, 0, answer.firstBytes);
    answer.firstBytes.resize(got < 0 ? 0 : static_cast<std::size_t>(got)); // a failed read is met again later
}

} // namespace

RiffFileReader::RiffFileReader(std::chrono::milliseconds bound)
    : m_bound(bound)
{
}

RiffFileReader::~RiffFileReader()
{
    if (m_file.descriptor >= 0)
        m_calls.closeLater(m_file.descriptor);
}

RiffFileReader::OpenFile *RiffFileReader::find(RiffHandle file)
{
    if (m_file.descriptor >= 0 && file == m_handle)
        return &m_file;
    failBecause({.kind = FailureKind::NoSuchHandle, .handle = file});
    return nullptr;
}

bool RiffFileReader::failBecause(const Failure &failure)
{
    m_failure = failure;
    return false;
}

std::string RiffFileReader::failureCause() const
{
    const Failure &f = m_failure;
    const auto number = [](std::uint64_t value) { return std::to_string(value); };
    const auto stalledRead = [this, &number](const Failure &read) {
        switch (read.calls) {
        case Outcome::Missed:
            return (read.kind == FailureKind::OpenStalled ? std::string("the open and its first read")
                                                          : "the read at offset " + number(read.offset)) +
                   " did not return within " + number(static_cast<std::uint64_t>(m_bound.count())) +
                   " ms of the open; it is left waiting in the kernel";
        case Outcome::Busy: return "an earlier read has not returned from the kernel yet" + std::string();
        case Outcome::NoThread: return "no thread could be started for the read" + std::string();
        case Outcome::Done: break;
        }
        return std::string();
    };
    std::string cause = m_path + ": ";
    switch (f.kind) {
    case FailureKind::None: return {};
    case FailureKind::NoSuchHandle: return "no file is open under handle " + number(f.handle);
    case FailureKind::AlreadyOpen: return cause + "cannot be opened while another file is open";
    case FailureKind::OpenError: return cause + std::strerror(f.error);
    case FailureKind::NotRegularFile: return cause + "not a regular file";
    case FailureKind::ReplacedOnOpen: return cause + "replaced by something other than a regular file while opened";
    case FailureKind::ReadError: return cause + "reading at offset " + number(f.offset) + ": " + std::strerror(f.error);
    case FailureKind::ReadStalled: return cause + stalledRead(f);
    case FailureKind::OpenStalled: return cause + "opening it: " + stalledRead(f);
    case FailureKind::CallsStuck:
        return cause + "not opened: the last read of a sound file has been waiting in the kernel for " +
               number(static_cast<std::uint64_t>(f.stuckMilliseconds)) + " ms, and no other is made until it returns";
    case FailureKind::ReadNothing:
        return cause + "a read of " + number(f.size) + " bytes at offset " + number(f.offset) + " got none" +
               (f.offset >= f.fileSize ? " (the file ends there)" : "");
    case FailureKind::AscendPastEnd:
        return cause + "the " + quoted(f.seen) + " chunk at offset " + number(f.offset) + " declares " +
               number(f.size) + " bytes, past the end of the file (" + number(f.fileSize) + " bytes)";
    case FailureKind::CloseError: return cause + "closing: " + std::strerror(f.error);
    case FailureKind::NotFound: break;
    }
    cause += "no " +
             (f.search == DescendSearch::FindRiff ? "\"RIFF\" chunk of form " + quoted(f.wanted)
                                                  : quoted(f.wanted) + " chunk") +
             " at offsets " + number(f.from) + " to " + number(f.to) + "; chunks passed over: " + number(f.passedOver) +
             "; ";
    switch (f.walkEnd) {
    case WalkEnd::ReachedEnd: return cause + "the walk reached the end";
    case WalkEnd::HeaderUnreadable:
        return cause + "reading the chunk header at offset " + number(f.offset) + " failed" +
               (f.calls != Outcome::Done ? ": " + stalledRead(f) : std::string());
    case WalkEnd::ChunkLimit:
        return cause + "the search gave up after " + number(MaxChunksPassedOver) +
               " chunks, more than a sound file has";
    case WalkEnd::OffsetLimit: return cause + "the walk passed the 4 GiB a RIFF offset can name";
    case WalkEnd::ChunkPastEnd:
        return cause + "the last, " + quoted(f.seen) + " at offset " + number(f.offset) + ", declares " +
               number(f.size) + " bytes, past the end";
    case WalkEnd::LeftoverBytes:
        return cause + "the " + number(f.size) + " bytes left at offset " + number(f.offset) + " hold no chunk header";
    }
    return cause;
}

const std::uint8_t *RiffFileReader::bytesAt(OpenFile &file, std::uint64_t offset, std::size_t count)
{
    if (offset < file.windowStart || offset + count > file.windowStart + file.window.size()) {
        std::vector<std::uint8_t> window(
            offset < file.size ? static_cast<std::size_t>(std::min<std::uint64_t>(WindowBytes, file.size - offset))
                               : 0);
        const long got = readAt(file, offset, window);
        window.resize(got < 0 ? 0 : static_cast<std::size_t>(got));
        file.window = std::move(window);
        file.windowStart = offset;
        if (count > file.window.size())
            return nullptr;
    }
    return file.window.data() + (offset - file.windowStart);
}

long RiffFileReader::readAt(OpenFile &file, std::uint64_t offset, std::span<std::uint8_t> destination)
{
    m_readFailure = {};
    std::size_t done = 0;
    while (done < destination.size()) {
        const std::size_t pieceBytes = std::min(destination.size() - done, ReadPieceBytes);
        struct Piece {
            std::vector<std::uint8_t> bytes;
            long got = 0;
            int error = 0;
        };
        std::shared_ptr<Piece> piece;
        try {
            piece = std::make_shared<Piece>();
            piece->bytes.resize(pieceBytes);
        } catch (const std::bad_alloc &) {
            m_readFailure = {.kind = FailureKind::ReadError, .error = ENOMEM, .offset = offset + done};
            return -1;
        }
        const int descriptor = file.descriptor;
        const std::uint64_t at = offset + done;
        const Outcome outcome = m_calls.run(
            [piece, descriptor, at] {
                piece->got = preadAll(descriptor, at, piece->bytes);
                piece->error = piece->got < 0 ? errno : 0;
            },
            file.deadline);
        if (outcome != Outcome::Done) {
            m_readFailure = {.kind = FailureKind::ReadStalled, .offset = at, .calls = outcome};
            return -1;
        }
        if (piece->got < 0) {
            m_readFailure = {.kind = FailureKind::ReadError, .error = piece->error, .offset = at};
            return -1;
        }
        const auto got = static_cast<std::size_t>(piece->got);
        std::memcpy(destination.data() + done, piece->bytes.data(), got);
        done += got;
        if (got < pieceBytes)
            break;
    }
    return static_cast<long>(done);
}

RiffHandle RiffFileReader::open(const std::string &path)
{
    if (m_file.descriptor >= 0) {
        failBecause({.kind = FailureKind::AlreadyOpen});
        return NoRiffFile;
    }
    m_path = path;
    const auto deadline = BoundedFileCalls::Clock::now() + m_bound;
    std::shared_ptr<OpenAnswer> answer;
    try {
        answer = std::make_shared<OpenAnswer>();
    } catch (const std::bad_alloc &) {
        failBecause({.kind = FailureKind::OpenError, .error = ENOMEM});
        return NoRiffFile;
    }
    const Outcome outcome = m_calls.run(
        [answer, path] {
            openOnThisThread(path, *answer);
            if (answer->taken.exchange(true) && answer->descriptor >= 0)
                ::close(answer->descriptor); // the caller gave up on it
        },
        deadline);
    if (outcome == Outcome::Busy) {
        failBecause(
            {.kind = FailureKind::CallsStuck,
             .stuckMilliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(m_calls.stuckFor()).count()});
        return NoRiffFile;
    }
    if (outcome != Outcome::Done) {
        if (answer->taken.exchange(true) && answer->descriptor >= 0)
            m_calls.closeLater(answer->descriptor);
        failBecause({.kind = FailureKind::OpenStalled, .calls = outcome});
        return NoRiffFile;
    }
    if (answer->error != 0) {
        failBecause({.kind = FailureKind::OpenError, .error = answer->error});
        return NoRiffFile;
    }
    if (!answer->regular) {
        failBecause({.kind = FailureKind::NotRegularFile});
        return NoRiffFile;
    }
    if (answer->replaced) {
        failBecause({.kind = FailureKind::ReplacedOnOpen});
        return NoRiffFile;
    }
    if (++m_handle == NoRiffFile)
        ++m_handle;
    m_file.descriptor = answer->descriptor;
    m_file.size = answer->size;
    m_file.deadline = deadline;
    m_file.window = std::move(answer->firstBytes);
    m_file.windowStart = 0;
    return m_handle;
}

bool RiffFileReader::descend(RiffHandle handle, ChunkInfo &chunk, const ChunkInfo *parent, DescendSearch search)
{
    OpenFile *const file = find(handle);
    if (file == nullptr)
        return false;

    std::uint64_t position = file->position;
    std::uint64_t end = file->size;
    if (parent != nullptr) {
        const std::uint64_t parentData = parent->dwDataOffset + (hasFormType(*parent) ? FormTypeBytes : 0);
        position = std::max(position, parentData);
        end = std::min(end, std::uint64_t{parent->dwDataOffset} + parent->cksize);
    }

    // Says what was looked for, where, and where and why the walk stopped.
    Failure failure{.kind = FailureKind::NotFound,
                    .search = search,
                    .wanted = search == DescendSearch::FindRiff ? chunk.fccType : chunk.ckid,
                    .from = position,
                    .to = end};
    const auto notFound = [&](WalkEnd walkEnd) {
        failure.walkEnd = walkEnd;
        return failBecause(failure);
    };
    while (position + ChunkHeaderBytes <= end) {
        if (failure.passedOver >= MaxChunksPassedOver)
            return notFound(WalkEnd::ChunkLimit);
        const std::uint8_t *const header = bytesAt(*file, position, ChunkHeaderBytes);
        if (header == nullptr) {
            failure.offset = position;
            failure.calls = m_readFailure.calls;
            return notFound(WalkEnd::HeaderUnreadable);
        }
        const FourCC id = fourCCAt(header);
        const std::uint32_t size = readLittleEndian<std::uint32_t>({header + 4, 4});
        const std::uint64_t dataOffset = position + ChunkHeaderBytes;
        if (dataOffset > std::numeric_limits<std::uint32_t>::max())
            return notFound(WalkEnd::OffsetLimit);

        if (search == DescendSearch::FindRiff && id == RiffId && dataOffset + FormTypeBytes <= end) {
            const std::uint8_t *const formType = bytesAt(*file, dataOffset, FormTypeBytes);
            if (formType != nullptr && fourCCAt(formType) == chunk.fccType) {
                chunk = ChunkInfo{id, size, chunk.fccType, static_cast<std::uint32_t>(dataOffset), 0};
                file->position = dataOffset + FormTypeBytes;
                return true;
            }
        }
        if (search == DescendSearch::FindChunk && id == chunk.ckid) {
            chunk = ChunkInfo{id, size, chunk.fccType, static_cast<std::uint32_t>(dataOffset), 0};
            file->position = dataOffset;
            return true;
        }
        position = dataOffset + paddedSize(size);
        ++failure.passedOver;
        if (position > end) {
            failure.seen = id;
            failure.offset = dataOffset - ChunkHeaderBytes;
            failure.size = size;
            return notFound(WalkEnd::ChunkPastEnd);
        }
    }
    if (position == end)
        return notFound(WalkEnd::ReachedEnd);
    failure.offset = position;
    failure.size = end - position;
    return notFound(WalkEnd::LeftoverBytes);
}

long RiffFileReader::read(RiffHandle handle, std::span<std::uint8_t> destination)
{
    OpenFile *const file = find(handle);
    if (file == nullptr)
        return -1;
    // Bytes the window holds, or up to the end of the file when it holds that.
    const std::uint64_t windowEnd = file->windowStart + file->window.size();
    const bool inWindow =
        file->position >= file->windowStart &&
        (file->position + destination.size() <= windowEnd || (windowEnd == file->size && file->position <= windowEnd));
    const long done = inWindow
                          ? static_cast<long>(std::min<std::uint64_t>(destination.size(), windowEnd - file->position))
                          : readAt(*file, file->position, destination);
    if (inWindow && done > 0)
        std::memcpy(destination.data(), file->window.data() + (file->position - file->windowStart),
                    static_cast<std::size_t>(done));
    if (done < 0) {
        failBecause(m_readFailure);
        return -1;
    }
    if (done == 0)
        failBecause({.kind = FailureKind::ReadNothing,
                     .offset = file->position,
                     .size = destination.size(),
                     .fileSize = file->size});
    file->position += static_cast<std::uint64_t>(done);
    return done;
}

bool RiffFileReader::ascend(RiffHandle handle, const ChunkInfo &chunk)
{
    OpenFile *const file = find(handle);
    if (file == nullptr)
        return false;
    const std::uint64_t after = chunk.dwDataOffset + paddedSize(chunk.cksize);
    if (after > file->size)
        return failBecause({.kind = FailureKind::AscendPastEnd,
                            .seen = chunk.ckid,
                            .offset = chunk.dwDataOffset - ChunkHeaderBytes,
                            .size = chunk.cksize,
                            .fileSize = file->size});
    file->position = after;
    return true;
}

bool RiffFileReader::close(RiffHandle handle)
{
    OpenFile *const file = find(handle);
    if (file == nullptr)
        return false;
    // Closed on the call thread, within the file's bound: a close of a file
    // on a network mount may itself wait. A close that does not return in
    // time goes on alone; behind a read still waiting there, it waits its
    // turn. Neither is reported.
    const int descriptor = file->descriptor;
    const Outcome outcome = m_calls.run([descriptor] { ::close(descriptor); }, file->deadline);
    if (outcome == Outcome::Busy || outcome == Outcome::NoThread)
        m_calls.closeLater(descriptor);
    m_file = OpenFile{};
    return true;
}

} // namespace reelmark
