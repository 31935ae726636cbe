// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RiffFileReader.h"

#include <algorithm>
#include <array>
#include <cerrno>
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

// Reads exactly destination.size() bytes at offset, or fails.
bool readExactly(int descriptor, std::uint64_t offset, std::span<std::uint8_t> destination)
{
    std::size_t done = 0;
    while (done < destination.size()) {
        const ssize_t got = ::pread(descriptor, destination.data() + done, destination.size() - done,
                                    static_cast<off_t>(offset + done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        done += static_cast<std::size_t>(got);
    }
    return true;
}

FourCC fourCCAt(const std::uint8_t *bytes)
{
    return {static_cast<char>(bytes[0]), static_cast<char>(bytes[1]), static_cast<char>(bytes[2]),
            static_cast<char>(bytes[3])};
}

std::uint32_t littleEndian32(const std::uint8_t *bytes)
{
    return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
           static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

bool hasFormType(const ChunkInfo &chunk)
{
    return chunk.ckid == RiffId || chunk.ckid == ListId;
}

} // namespace

RiffFileReader::~RiffFileReader()
{
    for (const auto &[handle, file] : m_files)
        ::close(file.descriptor);
}

RiffFileReader::OpenFile *RiffFileReader::find(RiffHandle file)
{
    const auto found = m_files.find(file);
    return found == m_files.end() ? nullptr : &found->second;
}

RiffHandle RiffFileReader::open(const std::string &path)
{
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return NoRiffFile;
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        return NoRiffFile;
    }
    do {
        ++m_lastHandle;
    } while (m_lastHandle == NoRiffFile || m_files.contains(m_lastHandle));
    m_files[m_lastHandle] = OpenFile{descriptor, static_cast<std::uint64_t>(status.st_size), 0};
    return m_lastHandle;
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

    while (position + ChunkHeaderBytes <= end) {
        std::array<std::uint8_t, ChunkHeaderBytes + FormTypeBytes> header{};
        if (!readExactly(file->descriptor, position, std::span(header).first(ChunkHeaderBytes)))
            return false;
        const FourCC id = fourCCAt(header.data());
        const std::uint32_t size = littleEndian32(header.data() + 4);
        const std::uint64_t dataOffset = position + ChunkHeaderBytes;
        if (dataOffset > std::numeric_limits<std::uint32_t>::max())
            return false;

        if (search == DescendSearch::FindRiff && id == RiffId && dataOffset + FormTypeBytes <= end &&
            readExactly(file->descriptor, dataOffset, std::span(header).subspan(ChunkHeaderBytes))) {
            const FourCC formType = fourCCAt(header.data() + ChunkHeaderBytes);
            if (formType == chunk.fccType) {
                chunk = ChunkInfo{id, size, formType, static_cast<std::uint32_t>(dataOffset), 0};
                file->position = dataOffset + FormTypeBytes;
                return true;
            }
        }
        if (search == DescendSearch::FindChunk && id == chunk.ckid) {
            chunk = ChunkInfo{id, size, chunk.fccType, static_cast<std::uint32_t>(dataOffset), 0};
            file->position = dataOffset;
            return true;
        }
        position = dataOffset + size + (size & 1U);
    }
    return false;
}

long RiffFileReader::read(RiffHandle handle, std::span<std::uint8_t> destination)
{
    OpenFile *const file = find(handle);
    if (file == nullptr)
        return -1;
    std::size_t done = 0;
    while (done < destination.size()) {
        const ssize_t got = ::pread(file->descriptor, destination.data() + done, destination.size() - done,
                                    static_cast<off_t>(file->position + done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return -1;
        if (got == 0)
            break;
        done += static_cast<std::size_t>(got);
    }
    file->position += done;
    return static_cast<long>(done);
}

bool RiffFileReader::ascend(RiffHandle handle, const ChunkInfo &chunk)
{
    OpenFile *const file = find(handle);
    if (file == nullptr)
        return false;
    const std::uint64_t after = std::uint64_t{chunk.dwDataOffset} + chunk.cksize + (chunk.cksize & 1U);
    if (after > file->size)
        return false;
    file->position = after;
    return true;
}

bool RiffFileReader::close(RiffHandle handle)
{
    OpenFile *const file = find(handle);
    if (file == nullptr)
        return false;
    const bool closed = ::close(file->descriptor) == 0;
    m_files.erase(handle);
    return closed;
}

} // namespace reelmark
