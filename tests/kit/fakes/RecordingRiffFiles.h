// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tests/kit/fakes/CallLog.h"

#include "sound/RiffFileService.h"

#include <map>
#include <set>
#include <string>

namespace reelmark {

// Passes every call on to a real RiffFileService and logs it as "file.<call>";
// a descend, read, ascend or close named in `failing` is still made but
// reported as failed: "read" fails every read, "read 2" only the second read
// since the last open.
class RecordingRiffFiles final : public RiffFileService {
public:
    RecordingRiffFiles(RiffFileService &files, CallLog &log);

    RiffHandle open(const std::string &path) override;
    bool descend(RiffHandle file, ChunkInfo &chunk, const ChunkInfo *parent, DescendSearch search) override;
    long read(RiffHandle file, std::span<std::uint8_t> destination) override;
    bool ascend(RiffHandle file, const ChunkInfo &chunk) override;
    bool close(RiffHandle file) override;
    std::string failureCause() const override { return m_files.failureCause(); }

    std::set<std::string> failing;

private:
    bool fails(const std::string &operation);

    RiffFileService &m_files;
    std::map<std::string, int> m_callsSinceOpen;
    CallRecorder m_record;
};

} // namespace reelmark
