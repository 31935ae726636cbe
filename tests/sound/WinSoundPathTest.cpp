#include "sound/WinSoundPath.h"

#include <gtest/gtest.h>

namespace reelmark {
namespace {

TEST(WinSoundPath, isTheDataFolderBesideTheExecutablesBinFolder)
{
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"/usr/bin/reelmark", "/usr/share/reelmark/win.wav"},
        {"/home/ann/build/bin/reelmark", "/home/ann/build/share/reelmark/win.wav"},
        {"/opt/x/../reelmark/bin/./reelmark", "/opt/reelmark/share/reelmark/win.wav"},
    };
    for (const auto &[executable, sound] : rows)
        EXPECT_EQ(winSoundPathFor(executable), sound) << executable;
}

TEST(WinSoundPath, followsTheRunningExecutable)
{
    const std::filesystem::path self = std::filesystem::canonical("/proc/self/exe");
    EXPECT_EQ(WinSoundPath(), (self.parent_path().parent_path() / "share/reelmark/win.wav").string());
}

} // namespace
} // namespace reelmark
