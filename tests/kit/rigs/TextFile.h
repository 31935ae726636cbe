// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace reelmark {

// Writes a configuration file a rig hands to a real part; throws when the file
// could not be written whole.
inline void writeText(const std::filesystem::path &file, const std::string &text)
{
    std::ofstream out(file, std::ios::trunc);
    out << text;
    out.close();
    if (!out)
        throw std::runtime_error("cannot write " + file.string());
}

} // namespace reelmark
