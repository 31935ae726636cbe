// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// What WavePlayer writes to its diagnostic log for each failure, when the log
// is on, and that it writes nothing when it is off.

#include "tests/kit/fakes/CallLog.h"
#include "tests/kit/fakes/FakeWaveOutDevice.h"
#include "tests/kit/fakes/RecordingDiagnosticLog.h"
#include "tests/kit/fakes/RecordingMessageSink.h"
#include "tests/kit/fakes/ScriptedEventPump.h"
#include "tests/kit/fixtures/TempDirectory.h"
#include "tests/kit/fixtures/WaveFixtures.h"

#include "sound/RiffFileReader.h"
#include "sound/WavePlayer.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

namespace reelmark {
namespace {

// One failure: how to bring it about (a fixture to load, device operations
// that fail, whether a play follows), and the one line the log must hold,
// where "<path>" stands for the loaded file's path.
struct FailureCase {
    std::string name;
    std::string fixture; // empty: a file that does not exist
    std::set<std::string> deviceFails;
    bool play = false;
    std::string line;

    friend void PrintTo(const FailureCase &row, std::ostream *out) { *out << row.name; }
};

// A player on real files and a fake device, its diagnostics recorded.
struct DiagnosedPlayer {
    CallLog log;
    RiffFileReader files;
    FakeWaveOutDevice device{log};
    RecordingMessageSink messages;
    ScriptedEventPump events{log};
    RecordingDiagnosticLog diagnostics;
    WavePlayer player{files, device, messages, events, diagnostics};
    TempDirectory directory;
};

class SoundDiagnostics : public testing::TestWithParam<std::tuple<FailureCase, bool>>, protected DiagnosedPlayer {};

std::string replacePath(std::string line, const std::string &path)
{
    const std::string marker = "<path>";
    if (const auto at = line.find(marker); at != std::string::npos)
        line.replace(at, marker.size(), path);
    return line;
}

TEST_P(SoundDiagnostics, eachFailureWritesItsCauseWhenTheLogIsOnAndNothingWhenOff)
{
    const auto &[row, on] = GetParam();
    diagnostics.on = on;
    device.failing = row.deviceFails;
    device.finishOnWrite = true;
    const std::string path = row.fixture.empty() ? (directory.path() / "missing.wav").string()
                                                 : directory.write(row.fixture + ".wav", waveFixture(row.fixture));

    const bool loaded = player.LoadWave(path);
    if (row.play) {
        ASSERT_TRUE(loaded);
        player.PlayWave();
    }

    ASSERT_EQ(messages.messages.size(), row.line.find("did not play") == std::string::npos ? 1U : 0U)
        << "the player sees the message box alone, on or off";
    if (on)
        EXPECT_EQ(diagnostics.lines, std::vector<std::string>{replacePath(row.line, path)});
    else
        EXPECT_EQ(diagnostics.lines, std::vector<std::string>{});
}

// Offsets worked out from the fixtures' layout: the RIFF header and form type
// take 12 bytes, a chunk header 8, a PCM format record 16, and the broken
// files' samples 130.
const std::vector<FailureCase> failureCases = {
    {"missingFile",
     "",
     {},
     false,
     "RIFF File Error: \"Couldn't open file.\" because <path>: No such file or directory"},
    {"notRiff",
     "not-riff",
     {},
     false,
     "RIFF File Error: \"Couldn't find WAVE parent chunk.\" because <path>: no \"RIFF\" chunk of form \"WAVE\" at "
     "offsets 0 to 32; chunks passed over: 1; the last, \"This\" at offset 0, declares 544434464 bytes, past the end"},
    {"noFmt",
     "no-fmt",
     {},
     false,
     "RIFF File Error: \"Couldn't find fmt chunk.\" because <path>: no \"fmt \" chunk at offsets 12 to 150; chunks "
     "passed over: 1; the walk reached the end"},
    {"fmtEmpty",
     "fmt-empty",
     {},
     false,
     "RIFF File Error: \"Couldn't read wave format record.\" because <path>: a read of 0 bytes at offset 20 got none"},
    {"formatRefused",
     "second",
     {"query"},
     false,
     "Wave Data Error: \"Format not supported by Wave device.\" because fake query failed"},
    {"fmtRunsPastTheEnd",
     "fmt-runs-past-end",
     {},
     false,
     "RIFF File Error: \"Couldn't ascend from fmt chunk.\" because <path>: the \"fmt \" chunk at offset 12 declares "
     "256 bytes, past the end of the file (36 bytes)"},
    {"dataBeforeFmt",
     "data-before-fmt",
     {},
     false,
     "RIFF File Error: \"Couldn't find data chunk.\" because <path>: no \"data\" chunk at offsets 174 to 174; chunks "
     "passed over: 0; the walk reached the end"},
    {"dataEmpty",
     "data-empty",
     {},
     false,
     "RIFF File Error: \"Couldn't read wave data.\" because <path>: a read of 0 bytes at offset 44 got none (the file "
     "ends there)"},
    {"openFails", "second", {"open"}, true, "Wave Error: \"Unable to Open Wave Device\" because fake open failed"},
    {"openFailsLater",
     "second",
     {"opened"},
     true,
     "Wave Error: \"Unable to Open Wave Device\" because fake opened failed"},
    {"prepareFails",
     "second",
     {"prepare"},
     true,
     "Wave Error: \"Unable to Prepare Wave Header\" because fake prepare failed"},
    {"writeFails",
     "second",
     {"write"},
     true,
     "Wave Error: the sound did not play to its end because fake write failed"},
    {"unprepareFails",
     "second",
     {"unprepare"},
     true,
     "Wave Error: \"Unable to Unprepare Wave Header\" because fake unprepare failed"},
    {"closeFails", "second", {"close"}, true, "Wave Error: \"Unable to Close Wave Device\" because fake close failed"},
};

INSTANTIATE_TEST_SUITE_P(EveryFailure, SoundDiagnostics,
                         testing::Combine(testing::ValuesIn(failureCases), testing::Bool()), [](const auto &info) {
                             return std::get<0>(info.param).name + (std::get<1>(info.param) ? "_logOn" : "_logOff");
                         });

class SoundDiagnosticsOfLimits : public testing::Test, protected DiagnosedPlayer {};

TEST_F(SoundDiagnosticsOfLimits, aDataChunkTooLargeToHoldSaysHowLargeItIs)
{
    ASSERT_FALSE(player.LoadWave(directory.write("big.wav", waveFixture("data-too-large"))));

    ASSERT_EQ(diagnostics.lines.size(), 1U);
    const std::string declared = "67108865"; // 64 MiB and one byte
    EXPECT_NE(diagnostics.lines[0].find("\"Couldn't read wave data.\" because the \"data\" chunk declares " + declared +
                                        " bytes, more than the"),
              std::string::npos)
        << diagnostics.lines[0];
}

} // namespace
} // namespace reelmark
