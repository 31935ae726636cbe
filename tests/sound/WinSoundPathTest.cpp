// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/WinSoundPath.h"

#include <gtest/gtest.h>

namespace reelmark {
namespace {

namespace fs = std::filesystem;

// The install folders as CMake was given them, and the build tree's game and sound.
const fs::path InstallGameDir = REELMARK_INSTALL_GAMEDIR;
const fs::path InstallDataDir = REELMARK_INSTALL_DATADIR;
const fs::path InstallPrefix = REELMARK_INSTALL_PREFIX;

fs::path under(const fs::path &prefix, const fs::path &dir)
{
    return dir.is_absolute() ? dir : prefix / dir;
}

TEST(WinSoundPath, isTheInstalledDataFolderSeenFromTheInstalledGame)
{
    const fs::path game = under(InstallPrefix, InstallGameDir) / "reelmark";
    const fs::path sound = under(InstallPrefix, InstallDataDir) / "reelmark" / "win.wav";
    EXPECT_EQ(winSoundPathFor(game), sound.lexically_normal()) << game;
}

TEST(WinSoundPath, movesWithTheWholeInstall)
{
    if (InstallGameDir.is_absolute() || InstallDataDir.is_absolute())
        GTEST_SKIP() << "an install with an absolute folder cannot move";
    for (const fs::path prefix : {"/usr", "/home/ann/.local", "/opt/x/../reelmark", "/"}) {
        const fs::path sound = prefix / InstallDataDir / "reelmark" / "win.wav";
        EXPECT_EQ(winSoundPathFor(prefix / InstallGameDir / "reelmark"), sound.lexically_normal()) << prefix;
    }
}

TEST(WinSoundPath, isTheBuildTreesSoundSeenFromTheBuildTreesGame)
{
    EXPECT_EQ(winSoundPathFor(REELMARK_GAME_FILE), fs::path(REELMARK_WIN_SOUND_FILE));
}

TEST(WinSoundPath, followsTheRunningExecutable)
{
    EXPECT_EQ(WinSoundPath(), winSoundPathFor(fs::canonical("/proc/self/exe")).string());
}

} // namespace
} // namespace reelmark
