// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// WavePlayer's PlayWave and stopPlayback on a fake device: the device's steps
// and their failures, the wait that keeps the window's events going, and what
// calls made during it do.

#include "tests/kit/fixtures/SoundRig.h"

#include <set>

namespace reelmark {
namespace {

const std::string Open = "device.open";
const std::string Prepare = "device.prepare";
const std::string Write = "device.write";
const std::string Unprepare = "device.unprepare";
const std::string Close = "device.close";
const std::string Pump = "events.pump";

std::string waveError(const std::string &style, const std::string &text)
{
    return "box.show " + style + ": " + text + " [Wave Error]";
}

const std::vector<std::uint8_t> OneZeroByte = {0};

class PlaybackRig : public SoundRig {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(load("first"));
        log.clear();
    }

    // The device finishes the buffer while the window handles its events for
    // the given time.
    void finishAtPump(int call)
    {
        events.onPump = [this, call](int number) {
            if (number == call)
                device.finishPlaying();
        };
    }
};

struct PlayCase {
    std::string name;
    std::set<std::string> deviceFails;
    CallLog expectedLog;

    friend void PrintTo(const PlayCase &row, std::ostream *out) { *out << row.name; }
};

class WavePlayback : public PlaybackRig, public testing::WithParamInterface<PlayCase> {};

TEST_P(WavePlayback, runsTheDeviceStepsShowsTheirFailuresAndReleasesTheSamples)
{
    const PlayCase &row = GetParam();
    device.failing = row.deviceFails;
    finishAtPump(2);

    player.PlayWave();

    EXPECT_EQ(log, row.expectedLog);
    EXPECT_EQ(player.waveData(), OneZeroByte);
    EXPECT_EQ(player.waveHeader().flags.load(), 0U);
    if (!device.played.empty()) {
        EXPECT_EQ(device.played, firstSamples());
        EXPECT_EQ(device.opened, encodeWaveFormat(FirstFormat));
        EXPECT_TRUE(device.doneAtUnprepare) << "the wait ends only on the done bit";
    }
}

const std::vector<PlayCase> playCases = {
    {"playsToTheEnd", {}, {Open, Prepare, Write, Pump, Pump, Unprepare, Close}},
    {"openFails", {"open"}, {Open, waveError("Stop", "Unable to Open Wave Device")}},
    {"openFailsOnceTheDeviceAnswers", {"opened"}, {Open, waveError("Stop", "Unable to Open Wave Device")}},
    {"prepareFails", {"prepare"}, {Open, Prepare, waveError("Plain", "Unable to Prepare Wave Header"), Close}},
    {"prepareAndCloseFail",
     {"prepare", "close"},
     {Open, Prepare, waveError("Plain", "Unable to Prepare Wave Header"), Close,
      waveError("Stop", "Unable to Close Wave Device")}},
    {"writeFailsSilentlyWithoutWaiting", {"write"}, {Open, Prepare, Write, Unprepare, Close}},
    {"unprepareFails",
     {"unprepare"},
     {Open, Prepare, Write, Pump, Pump, Unprepare, waveError("Stop", "Unable to Unprepare Wave Header"), Close}},
    {"closeFails",
     {"close"},
     {Open, Prepare, Write, Pump, Pump, Unprepare, Close, waveError("Stop", "Unable to Close Wave Device")}},
};

INSTANTIATE_TEST_SUITE_P(EveryPath, WavePlayback, testing::ValuesIn(playCases),
                         [](const testing::TestParamInfo<PlayCase> &info) { return info.param.name; });

TEST_F(PlaybackRig, theWaitHandlesEventsUntilTheDeviceSetsTheDoneBit)
{
    finishAtPump(250);
    player.PlayWave();
    EXPECT_EQ(countOf(log, "events.pump"), 250u);
    EXPECT_TRUE(device.doneAtUnprepare);
}

TEST_F(PlaybackRig, loadAndPlayCalledFromAnEventDuringTheWaitDoNothing)
{
    const std::string other = fixturePath("second");
    std::vector<bool> loads;
    events.onPump = [&](int call) {
        loads.push_back(player.LoadWave(other));
        player.PlayWave();
        EXPECT_EQ(player.waveData(), firstSamples());
        EXPECT_EQ(player.waveHeader().data, player.waveData().data());
        if (call == 2)
            device.finishPlaying();
    };

    player.PlayWave();

    EXPECT_EQ(log, (CallLog{Open, Prepare, Write, Pump, Pump, Unprepare, Close}));
    EXPECT_EQ(loads, (std::vector<bool>{false, false}));
    EXPECT_EQ(device.played, firstSamples());
    EXPECT_EQ(player.waveData(), OneZeroByte);
    EXPECT_TRUE(load("second")) << "the guard lifts when PlayWave returns";
}

TEST_F(PlaybackRig, stopPlaybackFromAnEventEndsTheWait)
{
    events.onPump = [this](int) { player.stopPlayback(); };
    player.PlayWave();
    EXPECT_EQ(log, (CallLog{Open, Prepare, Write, Pump, "device.stop", Unprepare, Close}));
}

TEST_F(PlaybackRig, whileTheDeviceOpensTheWindowHandlesItsEvents)
{
    device.openingLooks = 3;
    finishAtPump(5);
    player.PlayWave();
    EXPECT_EQ(log, (CallLog{Open, Pump, Pump, Pump, Prepare, Write, Pump, Pump, Unprepare, Close}));
}

TEST_F(PlaybackRig, anOpenThatFailsAfterAWaitShowsTheOpenMessageOnly)
{
    device.openingLooks = 2;
    device.failing = {"opened"};
    player.PlayWave();
    EXPECT_EQ(log, (CallLog{Open, Pump, Pump, waveError("Stop", "Unable to Open Wave Device")}));
    EXPECT_EQ(player.waveData(), OneZeroByte);
}

// Quit while the device opens: the open is given up, and that is no failure
// to show.
TEST_F(PlaybackRig, stopPlaybackWhileTheDeviceOpensGivesUpTheOpenSilently)
{
    device.openingLooks = 1000;
    events.onPump = [this](int call) {
        if (call == 2)
            player.stopPlayback();
    };
    player.PlayWave();
    EXPECT_EQ(log, (CallLog{Open, Pump, Pump, "device.stop"}));
    EXPECT_EQ(player.waveData(), OneZeroByte);
}

TEST_F(PlaybackRig, stopPlaybackWhenNothingPlaysDoesNothing)
{
    player.stopPlayback();
    EXPECT_EQ(log, CallLog{});
}

TEST_F(SoundRig, playBeforeAnyLoadPlaysNothingAndShowsNothing)
{
    player.PlayWave();
    EXPECT_EQ(log, CallLog{});
    EXPECT_EQ(player.waveData(), OneZeroByte);
}

TEST_F(PlaybackRig, aSecondPlayWithoutALoadPlaysNothing)
{
    device.finishOnWrite = true;
    player.PlayWave();
    log.clear();

    player.PlayWave();

    EXPECT_EQ(log, CallLog{});
    EXPECT_EQ(player.waveData(), OneZeroByte);
}

// The header still names the buffer released by the last play.
TEST_F(PlaybackRig, afterAFailedLoadThatFollowsAPlayNothingPlays)
{
    device.finishOnWrite = true;
    player.PlayWave();
    for (const char *fixture : {"no-data", "data-empty", "data-too-large", "fmt-empty"}) {
        SCOPED_TRACE(fixture);
        ASSERT_FALSE(load(fixture));
        log.clear();

        player.PlayWave();

        EXPECT_EQ(log, CallLog{});
        EXPECT_EQ(player.waveData(), OneZeroByte);
    }
}

} // namespace
} // namespace reelmark
