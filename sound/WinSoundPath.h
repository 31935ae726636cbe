// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>
#include <string>

namespace reelmark {

// The game's win sound: win.wav in the data folder, found from the folder that
// holds the running executable by the path the build computed for the install
// layout (share/reelmark/ beside bin/ by default), alike in the build tree and
// an install.
// Empty when the executable cannot be found, which LoadWave reports as a file
// it cannot open.
std::string WinSoundPath();

// The same path for an executable at `executable`, normalised.
std::filesystem::path winSoundPathFor(const std::filesystem::path &executable);

} // namespace reelmark
