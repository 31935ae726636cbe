// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tests/sound/RiffBytes.h"

#include <filesystem>
#include <string>

namespace reelmark {

// A fresh directory under the system's temporary folder, removed with all it
// holds when this goes.
class TempDirectory {
public:
    TempDirectory();
    TempDirectory(const TempDirectory &) = delete;
    TempDirectory &operator=(const TempDirectory &) = delete;
    ~TempDirectory();

    const std::filesystem::path &path() const { return m_path; }
    // Writes `bytes` to the file `name` in this directory and returns its path.
    std::string write(const std::string &name, const Bytes &bytes) const;

private:
    std::filesystem::path m_path;
};

} // namespace reelmark
