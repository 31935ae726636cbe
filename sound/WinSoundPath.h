#pragma once

#include <filesystem>
#include <string>

namespace reelmark {

// The game's win sound: share/reelmark/win.wav beside the bin/ folder that
// holds the running executable, alike in the build tree and an install.
// Empty when the executable cannot be found, which LoadWave reports as a file
// it cannot open.
std::string WinSoundPath();

// The same path for an executable at `executable`, normalised.
std::filesystem::path winSoundPathFor(const std::filesystem::path &executable);

} // namespace reelmark
