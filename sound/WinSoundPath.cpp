// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/WinSoundPath.h"

#include "config/BuildConfig.h"

#include <system_error>

namespace reelmark {

std::filesystem::path winSoundPathFor(const std::filesystem::path &executable)
{
    return (executable.parent_path() / DataFromBin / "win.wav").lexically_normal();
}

std::string WinSoundPath()
{
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return {};
    return winSoundPathFor(executable).string();
}

} // namespace reelmark
