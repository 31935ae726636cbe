// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AlsaRouting.h"
#include "CallLog.h"
#include "ForwardingWaveOutDevice.h"
#include "RecordingMessageSink.h"
#include "ScriptedEventPump.h"
#include "TempDirectory.h"
#include "WaveFixtures.h"

#include "sound/AlsaWaveOut.h"
#include "sound/RiffFileReader.h"
#include "sound/WavePlayer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <thread>

namespace reelmark {
namespace {

// Passes everything on to the real device and notes whether the done bit was
// set when PlayWave went on to unprepare the header.
class DoneWatch final : public ForwardingWaveOutDevice {
public:
    using ForwardingWaveOutDevice::ForwardingWaveOutDevice;

    bool write(WaveOutHandle handle, WaveHeader &header) override
    {
        written = ForwardingWaveOutDevice::write(handle, header);
        return written;
    }
    bool unprepareHeader(WaveOutHandle handle, WaveHeader &header) override
    {
        doneAtUnprepare = header.isDone();
        return ForwardingWaveOutDevice::unprepareHeader(handle, header);
    }

    bool written = false;
    bool doneAtUnprepare = false;
};

class AlsaDefaultDevice : public testing::Test {
protected:
    void TearDown() override { forgetAlsaConfiguration(); }

    void route(const std::string &definition) { routeDefaultDevice(directory.path() / "asound.conf", definition); }

    Bytes played() const
    {
        std::ifstream in(output, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    TempDirectory directory;
    const std::filesystem::path output = directory.path() / "played.raw";
    CallLog log;
    RiffFileReader files;
    AlsaWaveOut alsa;
    DoneWatch device{alsa};
    RecordingMessageSink messages{log};
    ScriptedEventPump events{log};
    WavePlayer player{files, device, messages, events};
};

TEST_F(AlsaDefaultDevice, playsTheWinSoundToTheEndAndReturnsAfterTheDoneBit)
{
    route(filePluginOverNull(output));
    events.logCalls = false;
    ASSERT_TRUE(player.LoadWave(REELMARK_WIN_SOUND_FILE));
    const std::vector<std::uint8_t> samples = player.waveData();

    player.PlayWave();

    EXPECT_EQ(log, CallLog{}) << "no message";
    EXPECT_TRUE(device.written);
    EXPECT_TRUE(device.doneAtUnprepare);
    EXPECT_EQ(played(), samples);
}

TEST_F(AlsaDefaultDevice, aFormatTheDeviceCannotTakeIsRefusedByTheLoad)
{
    route(linearPluginOverNull("S16_LE"));
    testing::internal::CaptureStderr();

    EXPECT_FALSE(player.LoadWave(directory.write("float.wav", waveFixture("float32"))));
    EXPECT_TRUE(player.LoadWave(REELMARK_WIN_SOUND_FILE)) << "16-bit PCM passes the same device";

    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(log, CallLog{"box Stop: Format not supported by Wave device. [Wave Data Error]"});
}

// Left alone, ALSA would print "Unknown PCM" to stderr here.
TEST_F(AlsaDefaultDevice, aDeviceThatCannotOpenFailsQuietly)
{
    route("pcm.!default {\n  type plug\n  slave.pcm \"nosuch\"\n}");
    const WaveFormatRecord format = encodeWaveFormat(FirstFormat);
    WaveOutHandle handle = 0;
    testing::internal::CaptureStderr();

    EXPECT_FALSE(alsa.queryFormat(format));
    EXPECT_FALSE(alsa.open(handle, format));

    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(AlsaDefaultDevice, refusesRecordsThatDescribeNoWholeSamples)
{
    route(filePluginOverNull(output));
    for (const WaveFormatFields &fields :
         {WaveFormatFields{}, pcmWaveFormat(1, 44100, 12), pcmWaveFormat(0, 44100, 16), pcmWaveFormat(1, 0, 16),
          WaveFormatFields{WaveFormatPcm, 2, 44100, 176400, 2, 16}}) {
        SCOPED_TRACE(testing::PrintToString(encodeWaveFormat(fields)));
        EXPECT_FALSE(alsa.queryFormat(encodeWaveFormat(fields)));
    }
    EXPECT_TRUE(alsa.queryFormat(encodeWaveFormat(FirstFormat)));
}

// Long enough that playback is still going when it is ended.
std::vector<std::uint8_t> tenSecondsOfStereo()
{
    return sampleBytes(10 * 44100 * 4, 9);
}

TEST_F(AlsaDefaultDevice, stopAndTheDestructorEndPlaybackAndSetTheDoneBit)
{
    route(filePluginOverNull(output));
    const std::vector<std::uint8_t> samples = tenSecondsOfStereo();
    const WaveFormatRecord format = encodeWaveFormat(pcmWaveFormat(2, 44100, 16));

    WaveHeader stopped;
    stopped.data = samples.data();
    stopped.bufferLength = static_cast<std::uint32_t>(samples.size());
    WaveOutHandle handle = 0;
    ASSERT_TRUE(alsa.open(handle, format));
    ASSERT_TRUE(alsa.prepareHeader(handle, stopped));
    ASSERT_TRUE(alsa.write(handle, stopped));
    alsa.stop(handle);
    EXPECT_TRUE(stopped.isDone());
    EXPECT_TRUE(alsa.unprepareHeader(handle, stopped));
    EXPECT_TRUE(alsa.close(handle));

    WaveHeader abandoned;
    abandoned.data = samples.data();
    abandoned.bufferLength = static_cast<std::uint32_t>(samples.size());
    {
        AlsaWaveOut shortLived;
        ASSERT_TRUE(shortLived.open(handle, format));
        ASSERT_TRUE(shortLived.prepareHeader(handle, abandoned));
        ASSERT_TRUE(shortLived.write(handle, abandoned));
    }
    EXPECT_TRUE(abandoned.isDone());
}

TEST_F(AlsaDefaultDevice, aHeaderIsPlayedOnlyWhenPreparedOnAnOpenDevice)
{
    route(filePluginOverNull(output));
    const std::vector<std::uint8_t> samples = sampleBytes(4000, 10);
    WaveHeader header;
    header.data = samples.data();
    header.bufferLength = static_cast<std::uint32_t>(samples.size());
    WaveOutHandle handle = 0;

    EXPECT_FALSE(alsa.write(handle, header)) << "not open";
    ASSERT_TRUE(alsa.open(handle, encodeWaveFormat(FirstFormat)));
    EXPECT_FALSE(alsa.write(handle, header)) << "not prepared";
    EXPECT_FALSE(alsa.unprepareHeader(handle, header)) << "not prepared";
    ASSERT_TRUE(alsa.prepareHeader(handle, header));
    ASSERT_TRUE(alsa.write(handle, header));
    while (!header.isDone())
        std::this_thread::yield();
    EXPECT_TRUE(alsa.unprepareHeader(handle, header));
    EXPECT_TRUE(alsa.close(handle));
    EXPECT_FALSE(alsa.close(handle)) << "already closed";
    EXPECT_EQ(played(), samples);
}

} // namespace
} // namespace reelmark
