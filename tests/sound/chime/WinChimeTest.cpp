// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/kit/fakes/CallLog.h"
#include "tests/kit/fakes/FakeWaveOutDevice.h"
#include "tests/kit/fakes/RecordingMessageSink.h"
#include "tests/kit/fakes/ScriptedEventPump.h"

#include "sound/RiffFileReader.h"
#include "sound/WavePlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace reelmark {
namespace {

// The win sound made by the build.
TEST(WinChime, isAShortAudible16BitPcmSoundThatLoads)
{
    CallLog log;
    RiffFileReader files;
    FakeWaveOutDevice device(log);
    RecordingMessageSink messages(log);
    ScriptedEventPump events(log);
    WavePlayer player(files, device, messages, events);

    ASSERT_TRUE(player.LoadWave(REELMARK_WIN_SOUND_FILE));
    EXPECT_EQ(log, CallLog{"device.query"}) << "no message shown";

    const WaveFormatFields format = decodeWaveFormat(player.waveFormat());
    EXPECT_EQ(format.formatTag, WaveFormatPcm);
    EXPECT_EQ(format.bitsPerSample, 16);
    const double seconds = static_cast<double>(player.waveHeader().bufferLength) / format.averageBytesPerSecond;
    EXPECT_GT(seconds, 0.2);
    EXPECT_LT(seconds, 1.0);

    int peak = 0;
    const std::vector<std::uint8_t> &data = player.waveData();
    for (std::size_t k = 0; k + 1 < data.size(); k += 2)
        peak = std::max(peak, std::abs(static_cast<std::int16_t>(data[k] | data[k + 1] << 8)));
    EXPECT_GT(peak, 8000);
    EXPECT_LT(peak, 32767) << "no clipping";
}

} // namespace
} // namespace reelmark
