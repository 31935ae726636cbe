// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The win sound on a file system whose reads never return, as on a network
// mount whose server has gone: a FUSE file served by tests/kit/rigs'
// StallingFuseFile, which each test starts and ends. Mounting needs root
// and a usable /dev/fuse; everything is mounted in a mount namespace of this
// process's own, so nothing outlives it however it ends. Without them the
// tests are skipped and say why. BoundedFileCalls gives each call its bound;
// the WavePlayer's load above it shows the box of its step.

#include "tests/kit/fakes/CallLog.h"
#include "tests/kit/fakes/FakeWaveOutDevice.h"
#include "tests/kit/fakes/RecordingDiagnosticLog.h"
#include "tests/kit/fakes/RecordingMessageSink.h"
#include "tests/kit/fakes/ScriptedEventPump.h"
#include "tests/kit/fixtures/TempDirectory.h"
#include "tests/kit/fixtures/WaveFixtures.h"
#include "tests/kit/rigs/FeltBound.h"

#include "sound/RiffFileReader.h"
#include "sound/WavePlayer.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace reelmark {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// Why FUSE mounts cannot be made here; empty when they can.
std::string noPrivateMounts = "not set up";

std::string privateMountsOrWhyNot()
{
    if (::geteuid() != 0)
        return "mounting a FUSE file system here needs root";
    const int fuse = ::open("/dev/fuse", O_RDWR | O_CLOEXEC);
    if (fuse < 0)
        return std::string("/dev/fuse cannot be opened: ") + std::strerror(errno);
    ::close(fuse);
    if (::unshare(CLONE_NEWNS) != 0)
        return std::string("no mount namespace of our own: ") + std::strerror(errno);
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return std::string("the mounts cannot be made private: ") + std::strerror(errno);
    return {};
}

// A sound longer than the reader's first window (64 KiB), so that its
// samples are read apart from its chunk headers.
constexpr std::size_t SampleBytes = 256 * 1024;
constexpr std::uint64_t InTheSamples = 128 * 1024;

class StalledFile : public testing::Test {
protected:
    void SetUp() override
    {
        if (!noPrivateMounts.empty())
            GTEST_SKIP() << noPrivateMounts;
        std::filesystem::create_directory(mountPoint);
    }

    void TearDown() override { endRig(); }

    // Serves the chime at the mount point, its reads from `stallOffset` on never answered.
    void startRig(std::uint64_t stallOffset)
    {
        const std::string offset = std::to_string(stallOffset);
        const std::string mount = mountPoint.string();
        const std::string output = (directory.path() / "rig.log").string();
        m_rig = ::fork();
        ASSERT_GE(m_rig, 0);
        if (m_rig == 0) {
            const int log = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
            ::dup2(log, STDOUT_FILENO);
            ::dup2(log, STDERR_FILENO);
            ::execl(REELMARK_STALLING_FUSE_FILE, REELMARK_STALLING_FUSE_FILE, source.c_str(), offset.c_str(),
                    mount.c_str(), static_cast<char *>(nullptr));
            ::_exit(127);
        }
        // Mounted once the file shows its size; stat on the mount answers from the rig.
        const auto expected = std::filesystem::file_size(source);
        for (int look = 0; look < 200; ++look) {
            struct stat status {};
            if (::stat(served.c_str(), &status) == 0 && static_cast<std::uintmax_t>(status.st_size) == expected)
                return;
            int ended = 0;
            if (::waitpid(m_rig, &ended, WNOHANG) == m_rig) {
                m_rig = -1;
                std::ifstream in(output);
                const std::string said{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
                GTEST_SKIP() << "the FUSE rig could not mount: " << said;
            }
            std::this_thread::sleep_for(milliseconds(50));
        }
        FAIL() << "the FUSE file did not appear within 10 s";
    }

    // The kernel fails the reads left waiting when the server goes.
    void endRig()
    {
        if (m_rig > 0) {
            ::kill(m_rig, SIGKILL);
            ::waitpid(m_rig, nullptr, 0);
            m_rig = -1;
        }
        ::umount2(mountPoint.c_str(), MNT_DETACH);
    }

    // LoadWave of the served file, ending the rig when it has not returned
    // within 15 s, so that a load held for good fails the test instead of
    // hanging it: how long the load took.
    Clock::duration loadServed(bool &loaded)
    {
        bool returned = false;
        std::mutex mutex;
        std::condition_variable done;
        std::thread watchdog([&] {
            std::unique_lock lock(mutex);
            if (!done.wait_for(lock, std::chrono::seconds(15), [&] { return returned; }))
                ::kill(m_rig, SIGKILL);
        });
        const Clock::time_point start = Clock::now();
        loaded = player.LoadWave(served.string());
        const Clock::duration took = Clock::now() - start;
        {
            const std::lock_guard lock(mutex);
            returned = true;
        }
        done.notify_all();
        watchdog.join();
        return took;
    }

    TempDirectory directory;
    const std::string source = directory.write(
        "sound.wav",
        riffForm("WAVE", {chunk("fmt ", formatBody(FirstFormat)), chunk("data", sampleBytes(SampleBytes, 3))}));
    const std::filesystem::path mountPoint = directory.path() / "mount";
    const std::filesystem::path served = mountPoint / "sound.wav";
    CallLog log;
    CallLog deviceLog;
    RiffFileReader files;
    FakeWaveOutDevice device{deviceLog};
    RecordingMessageSink messages{log};
    ScriptedEventPump events{log};
    RecordingDiagnosticLog diagnostics;
    WavePlayer player{files, device, messages, events, diagnostics};

private:
    pid_t m_rig = -1;
};

struct StalledRead {
    const char *name;
    std::uint64_t stallOffset; // reads that reach it never return
    const char *box;

    friend void PrintTo(const StalledRead &row, std::ostream *out) { *out << row.name; }
};

class StalledFileRead : public StalledFile, public testing::WithParamInterface<StalledRead> {};

// The load gives up after its two seconds with the box of the step whose read
// did not come back (the open reads the file's first bytes along), and the window, which turns no event loop meanwhile,
// goes on. The read stays in the kernel: the next load is refused at once, with no wait. Once the read has come back
// (the server ended), loads work again.
TEST_P(StalledFileRead, endsTheLoadWithTheBoxOfItsStepAndHoldsNoLaterLoad)
{
    const StalledRead &row = GetParam();
    startRig(row.stallOffset);
    if (IsSkipped() || HasFatalFailure())
        return;
    const FeltBound bound;

    bool loaded = true;
    const Clock::duration took = loadServed(loaded);

    EXPECT_FALSE(loaded);
    EXPECT_LT(took, milliseconds(2000) + bound.allowed())
        << "the load waited " << std::chrono::duration_cast<milliseconds>(took).count() << " ms";
    EXPECT_EQ(log, CallLog{std::string("box.show Stop: ") + row.box + " [RIFF File Error]"});
    ASSERT_EQ(diagnostics.lines.size(), 1U);
    EXPECT_NE(diagnostics.lines[0].find("did not return within 2000 ms"), std::string::npos) << diagnostics.lines[0];
    log.clear();

    const Clock::time_point again = Clock::now();
    EXPECT_FALSE(player.LoadWave(served.string()));
    EXPECT_LT(Clock::now() - again, bound.allowed()) << "the load after the stalled one waited";
    EXPECT_EQ(log, CallLog{"box.show Stop: Couldn't open file. [RIFF File Error]"});

    endRig();
    bool reloaded = false;
    for (int attempt = 0; attempt < 100 && !reloaded; ++attempt) {
        reloaded = player.LoadWave(REELMARK_WIN_SOUND_FILE);
        if (!reloaded)
            std::this_thread::sleep_for(milliseconds(50));
    }
    EXPECT_TRUE(reloaded) << "the reader did not serve again once the read came back";
}

INSTANTIATE_TEST_SUITE_P(Reads, StalledFileRead,
                         testing::Values(StalledRead{"theSamples", InTheSamples, "Couldn't read wave data."},
                                         StalledRead{"theFirstBytes", 0, "Couldn't open file."}),
                         [](const testing::TestParamInfo<StalledRead> &info) { return info.param.name; });

} // namespace
} // namespace reelmark

int main(int argc, char *argv[])
{
    testing::InitGoogleTest(&argc, argv);
    // Before any thread starts: a process with threads cannot take a mount namespace of its own.
    reelmark::noPrivateMounts = reelmark::privateMountsOrWhyNot();
    return RUN_ALL_TESTS();
}
