// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/kit/fakes/RecordingRiffFiles.h"

namespace reelmark {

// Each call is logged, passed to the wrapped service and only then possibly reported as failed, so
// the service's own state moves on even when the caller is told otherwise. Both the service and
// the log are borrowed and must outlive this object.
RecordingRiffFiles::RecordingRiffFiles(RiffFileService &files, CallLog &log)
    : m_files(files)
    , m_record(log)
{
}

bool RecordingRiffFiles::fails(const std::string &operation)
{
    // A missing operation starts at 0, so the first call since an open is number 1.
    const int call = ++m_callsSinceOpen[operation];
    return failing.contains(operation) || failing.contains(operation + " " + std::to_string(call));
}

RiffHandle RecordingRiffFiles::open(const std::string &path)
{
    m_record("file.open");
    m_callsSinceOpen.clear();
    return m_files.open(path);
}

bool RecordingRiffFiles::descend(RiffHandle file, ChunkInfo &chunk, const ChunkInfo *parent, DescendSearch search)
{
    const bool riff = search == DescendSearch::FindRiff;
    // Logged before the call, while chunk still holds what was asked for, because descend() may
    // change it.
    const FourCC &sought = riff ? chunk.fccType : chunk.ckid;
    m_record(std::string(riff ? "file.findRiff " : "file.findChunk ") + std::string(sought.begin(), sought.end()) +
             (parent != nullptr ? " in parent" : ""));
    const bool found = m_files.descend(file, chunk, parent, search);
    // fails() stands first so that its count advances even when nothing was found.
    return !fails("descend") && found;
}

long RecordingRiffFiles::read(RiffHandle file, std::span<std::uint8_t> destination)
{
    m_record("file.read");
    const long count = m_files.read(file, destination);
    return fails("read") ? -1 : count;
}

bool RecordingRiffFiles::ascend(RiffHandle file, const ChunkInfo &chunk)
{
    m_record("file.ascend");
    const bool done = m_files.ascend(file, chunk);
    return !fails("ascend") && done;
}

bool RecordingRiffFiles::close(RiffHandle file)
{
    m_record("file.close");
    const bool closed = m_files.close(file);
    return !fails("close") && closed;
}

} // namespace reelmark
