// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/RiffFileReader.h"

#include "sound/LittleEndian.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>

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

// A chunk's data with the pad byte that keeps the next chunk on an even offset.
constexpr std::uint64_t paddedSize(std::uint32_t size)
{
    return std::uint64_t{size} + (size & 1U);
}

// Reads up to destination.size() bytes at offset: the count read, or -1.
long readAt(int descriptor, std::uint64_t offset, std::span<std::uint8_t> destination)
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

RiffFileReader::~RiffFileReader()
{
    if (m_file.descriptor >= 0)
        ::close(m_file.descriptor);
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
    std::string cause = m_path + ": ";
    switch (f.kind) {
    case FailureKind::None: return {};
    case FailureKind::NoSuchHandle: return "no file is open under handle " + number(f.handle);
    case FailureKind::AlreadyOpen: return cause + "cannot be opened while another file is open";
    case FailureKind::OpenError: return cause + std::strerror(f.error);
    case FailureKind::NotRegularFile: return cause + "not a regular file";
    case FailureKind::ReplacedOnOpen: return cause + "replaced by something other than a regular file while opened";
    case FailureKind::ReadError: return cause + "reading at offset " + number(f.offset) + ": " + std::strerror(f.error);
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
    case WalkEnd::HeaderUnreadable: return cause + "reading the chunk header at offset " + number(f.offset) + " failed";
    case WalkEnd::OffsetLimit: return cause + "the walk passed the 4 GiB a RIFF offset can name";
    case WalkEnd::ChunkPastEnd:
        return cause + "the last, " + quoted(f.seen) + " at offset " + number(f.offset) + ", declares " +
               number(f.size) + " bytes, past the end";
    case WalkEnd::LeftoverBytes:
        return cause + "the " + number(f.size) + " bytes left at offset " + number(f.offset) + " hold no chunk header";
    }
    return cause;
}

const std::uint8_t *RiffFileReader::OpenFile::bytesAt(std::uint64_t offset, std::size_t count)
{
    if (offset < windowStart || offset + count > windowStart + window.size()) {
        window.resize(offset < size ? static_cast<std::size_t>(std::min<std::uint64_t>(WindowBytes, size - offset))
                                    : 0);
        const long got = readAt(descriptor, offset, window);
        window.resize(got < 0 ? 0 : static_cast<std::size_t>(got));
        windowStart = offset;
        if (count > window.size())
            return nullptr;
    }
    return window.data() + (offset - windowStart);
}

RiffHandle RiffFileReader::open(const std::string &path)
{
    if (m_file.descriptor >= 0) {
        failBecause({.kind = FailureKind::AlreadyOpen});
        return NoRiffFile;
    }
    m_path = path;
    // Only regular files are opened, and without waiting: opening a FIFO
    // would wait for a writer, and a device file may act on being opened.
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        failBecause({.kind = FailureKind::OpenError, .error = errno});
        return NoRiffFile;
    }
    if (!S_ISREG(status.st_mode)) {
        failBecause({.kind = FailureKind::NotRegularFile});
        return NoRiffFile;
    }
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (descriptor < 0) {
        failBecause({.kind = FailureKind::OpenError, .error = errno});
        return NoRiffFile;
    }
    // The path may have been replaced meanwhile.
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        failBecause({.kind = FailureKind::ReplacedOnOpen});
        return NoRiffFile;
    }
    if (++m_handle == NoRiffFile)
        ++m_handle;
    m_file.descriptor = descriptor;
    m_file.size = static_cast<std::uint64_t>(status.st_size);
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
        const std::uint8_t *const header = file->bytesAt(position, ChunkHeaderBytes);
        if (header == nullptr) {
            failure.offset = position;
            return notFound(WalkEnd::HeaderUnreadable);
        }
        const FourCC id = fourCCAt(header);
        const std::uint32_t size = readLittleEndian<std::uint32_t>({header + 4, 4});
        const std::uint64_t dataOffset = position + ChunkHeaderBytes;
        if (dataOffset > std::numeric_limits<std::uint32_t>::max())
            return notFound(WalkEnd::OffsetLimit);

        if (search == DescendSearch::FindRiff && id == RiffId && dataOffset + FormTypeBytes <= end) {
            const std::uint8_t *const formType = file->bytesAt(dataOffset, FormTypeBytes);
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
    const long done = readAt(file->descriptor, file->position, destination);
    if (done < 0) {
        failBecause({.kind = FailureKind::ReadError, .error = errno, .offset = file->position});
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
    const bool closed = ::close(file->descriptor) == 0;
    if (!closed)
        failBecause({.kind = FailureKind::CloseError, .error = errno});
    m_file = OpenFile{};
    return closed;
}

} // namespace reelmark
