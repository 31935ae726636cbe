// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// WavePlayer's LoadWave on real files and a fake device: what each good and
// broken file loads, and what a failed load shows and leaves behind.

#include "tests/kit/fixtures/SoundRig.h"

#include <chrono>
#include <functional>
#include <future>
#include <optional>
#include <set>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace reelmark {
namespace {

const std::string Open = "file.open";
const std::string FindWave = "file.findRiff WAVE";
const std::string FindFmt = "file.findChunk fmt  in parent";
const std::string Read = "file.read";
const std::string Query = "device.query";
const std::string Ascend = "file.ascend";
const std::string FindData = "file.findChunk data in parent";
const std::string Close = "file.close";

std::string riffFileError(const std::string &text)
{
    return "box.show Stop: " + text + " [RIFF File Error]";
}

enum class FormatAfter { Previous, ThisFile };

struct LoadFailure {
    std::string name;
    std::string fixture; // empty: a file that does not exist
    std::set<std::string> deviceFails;
    CallLog expectedLog;
    FormatAfter formatAfter = FormatAfter::Previous;
    std::optional<std::size_t> waveDataSizeAfter; // none: the previous samples stay
    std::set<std::string> fileFails;              // calls the file service fails, as RecordingRiffFiles names them

    friend void PrintTo(const LoadFailure &row, std::ostream *out) { *out << row.name; }
};

class WaveLoadFailure : public SoundRig, public testing::WithParamInterface<LoadFailure> {};

// Each failing load follows a good one, so what it leaves behind shows.
TEST_P(WaveLoadFailure, showsItsMessageClosesTheFileAndLeavesTheStateOfItsStep)
{
    const LoadFailure &row = GetParam();
    ASSERT_TRUE(load("first"));
    const std::uint8_t *const headerData = player.waveHeader().data;
    log.clear();
    device.failing = row.deviceFails;
    files.failing = row.fileFails;

    const std::string path =
        row.fixture.empty() ? (directory.path() / "absent.wav").string() : fixturePath(row.fixture);
    EXPECT_FALSE(player.LoadWave(path));

    EXPECT_EQ(log, row.expectedLog);
    EXPECT_EQ(player.waveHeader().data, headerData);
    EXPECT_EQ(player.waveHeader().bufferLength, firstSamples().size());
    EXPECT_EQ(decodeWaveFormat(player.waveFormat()),
              row.formatAfter == FormatAfter::Previous ? FirstFormat : SecondFormat);
    if (row.waveDataSizeAfter)
        EXPECT_EQ(player.waveData().size(), *row.waveDataSizeAfter);
    else
        EXPECT_EQ(player.waveData(), firstSamples());

    // The header still names the first samples: they play while they are
    // held, and nothing plays once they are gone.
    log.clear();
    device.failing.clear();
    files.failing.clear();
    device.finishOnWrite = true;
    player.PlayWave();
    if (row.waveDataSizeAfter) {
        EXPECT_EQ(log, CallLog{});
    } else {
        EXPECT_EQ(device.played, firstSamples());
        EXPECT_EQ(device.opened, player.waveFormat());
    }
}

const std::vector<LoadFailure> loadFailures = {
    {"missingFile", "", {}, {Open, riffFileError("Couldn't open file.")}, FormatAfter::Previous, std::nullopt, {}},
    {"emptyFile",
     "empty-file",
     {},
     {Open, FindWave, riffFileError("Couldn't find WAVE parent chunk."), Close},
     FormatAfter::Previous,
     std::nullopt,
     {}},
    {"notRiff",
     "not-riff",
     {},
     {Open, FindWave, riffFileError("Couldn't find WAVE parent chunk."), Close},
     FormatAfter::Previous,
     std::nullopt,
     {}},
    {"riffHeaderCutShort",
     "riff-header-cut-short",
     {},
     {Open, FindWave, riffFileError("Couldn't find WAVE parent chunk."), Close},
     FormatAfter::Previous,
     std::nullopt,
     {}},
    {"riffOfAnotherForm",
     "riff-of-another-form",
     {},
     {Open, FindWave, riffFileError("Couldn't find WAVE parent chunk."), Close},
     FormatAfter::Previous,
     std::nullopt,
     {}},
    {"noFmt",
     "no-fmt",
     {},
     {Open, FindWave, FindFmt, riffFileError("Couldn't find fmt chunk."), Close},
     FormatAfter::Previous,
     std::nullopt,
     {}},
    {"riffSizeZero",
     "riff-size-zero",
     {},
     {Open, FindWave, FindFmt, riffFileError("Couldn't find fmt chunk."), Close},
     FormatAfter::Previous,
     std::nullopt,
     {}},
    {"forgedSizeBeforeFmt",
     "forged-size-before-fmt",
     {},
     {Open, FindWave, FindFmt, riffFileError("Couldn't find fmt chunk."), Close},
     FormatAfter::Previous,
     std::nullopt,
     {}},
    {"fmtOfSizeZero",
     "fmt-empty",
     {},
     {Open, FindWave, FindFmt, Read, riffFileError("Couldn't read wave format record."), Close},
     FormatAfter::Previous,
     std::nullopt,
     {}},
    {"formatRefusedByDevice",
     "second",
     {"query"},
     {Open, FindWave, FindFmt, Read, Query, "box.show Stop: Format not supported by Wave device. [Wave Data Error]",
      Close},
     FormatAfter::ThisFile,
     std::nullopt,
     {}},
    {"formatRefusedBeforeMissingData",
     "no-data",
     {"query"},
     {Open, FindWave, FindFmt, Read, Query, "box.show Stop: Format not supported by Wave device. [Wave Data Error]",
      Close},
     FormatAfter::ThisFile,
     std::nullopt,
     {}},
    {"fmtRunsPastEndOfFile",
     "fmt-runs-past-end",
     {},
     {Open, FindWave, FindFmt, Read, Query, Ascend, riffFileError("Couldn't ascend from fmt chunk."), Close},
     FormatAfter::ThisFile,
     std::nullopt,
     {}},
    {"noData",
     "no-data",
     {},
     {Open, FindWave, FindFmt, Read, Query, Ascend, FindData, riffFileError("Couldn't find data chunk."), Close},
     FormatAfter::ThisFile,
     std::nullopt,
     {}},
    {"dataBeforeFmt",
     "data-before-fmt",
     {},
     {Open, FindWave, FindFmt, Read, Query, Ascend, FindData, riffFileError("Couldn't find data chunk."), Close},
     FormatAfter::ThisFile,
     std::nullopt,
     {}},
    {"dataOfSizeZero",
     "data-empty",
     {},
     {Open, FindWave, FindFmt, Read, Query, Ascend, FindData, Read, riffFileError("Couldn't read wave data."), Close},
     FormatAfter::ThisFile,
     0,
     {}},
    {"dataPastTheSearchLimit",
     "chunks-past-the-search-limit",
     {},
     {Open, FindWave, FindFmt, Read, Query, Ascend, FindData, riffFileError("Couldn't find data chunk."), Close},
     FormatAfter::ThisFile,
     std::nullopt,
     {}},
    {"dataTooLargeToHold",
     "data-too-large",
     {},
     {Open, FindWave, FindFmt, Read, Query, Ascend, FindData, riffFileError("Couldn't read wave data."), Close},
     FormatAfter::ThisFile,
     0,
     {}},
    // A sound file, with the file service failing one step.
    {"formSearchFails",
     "second",
     {},
     {Open, FindWave, riffFileError("Couldn't find WAVE parent chunk."), Close},
     FormatAfter::Previous,
     std::nullopt,
     {"descend 1"}},
    {"fmtSearchFails",
     "second",
     {},
     {Open, FindWave, FindFmt, riffFileError("Couldn't find fmt chunk."), Close},
     FormatAfter::Previous,
     std::nullopt,
     {"descend 2"}},
    {"formatReadFails",
     "second",
     {},
     {Open, FindWave, FindFmt, Read, riffFileError("Couldn't read wave format record."), Close},
     FormatAfter::ThisFile,
     std::nullopt,
     {"read 1"}},
    {"ascendFails",
     "second",
     {},
     {Open, FindWave, FindFmt, Read, Query, Ascend, riffFileError("Couldn't ascend from fmt chunk."), Close},
     FormatAfter::ThisFile,
     std::nullopt,
     {"ascend 1"}},
    {"dataSearchFails",
     "second",
     {},
     {Open, FindWave, FindFmt, Read, Query, Ascend, FindData, riffFileError("Couldn't find data chunk."), Close},
     FormatAfter::ThisFile,
     std::nullopt,
     {"descend 3"}},
    {"dataReadFails",
     "second",
     {},
     {Open, FindWave, FindFmt, Read, Query, Ascend, FindData, Read, riffFileError("Couldn't read wave data."), Close},
     FormatAfter::ThisFile,
     secondSamples().size(),
     {"read 2"}},
};

INSTANTIATE_TEST_SUITE_P(EveryFailure, WaveLoadFailure, testing::ValuesIn(loadFailures),
                         [](const testing::TestParamInfo<LoadFailure> &info) { return info.param.name; });

TEST_F(SoundRig, aGoodFileLoadsItsSamplesAndAHeaderThatDescribesThem)
{
    EXPECT_TRUE(load("first"));

    EXPECT_EQ(log, (CallLog{Open, FindWave, FindFmt, Read, Query, Ascend, FindData, Read, Close}));
    EXPECT_EQ(player.waveFormat(), encodeWaveFormat(FirstFormat));
    EXPECT_EQ(device.queried, encodeWaveFormat(FirstFormat));
    EXPECT_EQ(player.waveData(), firstSamples());
    const WaveHeader &header = player.waveHeader();
    EXPECT_EQ(header.data, player.waveData().data());
    EXPECT_EQ(header.bufferLength, firstSamples().size());
    EXPECT_EQ(header.flags.load(), 0U);
    EXPECT_EQ(header.loopCount, 0U);
}

TEST_F(SoundRig, twoLoadsInARowLeaveOnlyTheSecondFilesSamples)
{
    ASSERT_TRUE(load("first"));
    ASSERT_TRUE(load("second"));

    EXPECT_EQ(player.waveData(), secondSamples());
    EXPECT_EQ(player.waveHeader().data, player.waveData().data());
    EXPECT_EQ(player.waveHeader().bufferLength, secondSamples().size());
    EXPECT_EQ(player.waveFormat(), encodeWaveFormat(SecondFormat));
}

TEST_F(SoundRig, aFileThatEndsInsideItsDataLoadsTheBytesThatAreThere)
{
    ASSERT_TRUE(load("data-cut-short"));

    const std::vector<std::uint8_t> &data = player.waveData();
    ASSERT_EQ(data.size(), 1000U) << "sized as the chunk declares";
    EXPECT_EQ(player.waveHeader().bufferLength, secondSamples().size()) << "the bytes actually read";
    const Bytes samples = secondSamples();
    EXPECT_TRUE(std::equal(samples.begin(), samples.end(), data.begin()));
    EXPECT_TRUE(std::all_of(data.begin() + static_cast<long>(samples.size()), data.end(),
                            [](std::uint8_t b) { return b == 0; }));
}

struct OddLayout {
    std::string name;
    std::string fixture;
    WaveFormatRecord formatAfter;

    friend void PrintTo(const OddLayout &row, std::ostream *out) { *out << row.name; }
};

class WaveLoadOfOddLayout : public SoundRig, public testing::WithParamInterface<OddLayout> {};

TEST_P(WaveLoadOfOddLayout, findsTheFormatAndTheSamples)
{
    ASSERT_TRUE(load("first"));
    ASSERT_TRUE(load(GetParam().fixture));

    EXPECT_EQ(player.waveFormat(), GetParam().formatAfter);
    EXPECT_EQ(player.waveData(), secondSamples());
    EXPECT_EQ(player.waveHeader().bufferLength, secondSamples().size());
}

WaveFormatRecord shortFormatOverFirst()
{
    WaveFormatRecord record = encodeWaveFormat(SecondFormat);
    const WaveFormatRecord first = encodeWaveFormat(FirstFormat);
    std::copy(first.begin() + 14, first.end(), record.begin() + 14);
    return record;
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, WaveLoadOfOddLayout,
    testing::Values(OddLayout{"extraChunksPassedOver", "extra-chunks", encodeWaveFormat(SecondFormat)},
                    OddLayout{"thousandEmptyChunks", "zero-size-chunks", encodeWaveFormat(SecondFormat)},
                    OddLayout{"waveFormAfterAnotherForm", "wave-after-other-form", encodeWaveFormat(SecondFormat)},
                    OddLayout{"fmtLongerThanTheRecordGivesItsFirst16Bytes", "fmt-extended",
                              encodeWaveFormat(SecondFormat)},
                    OddLayout{"fmtShorterThanTheRecordKeepsTheRest", "fmt-short", shortFormatOverFirst()}),
    [](const testing::TestParamInfo<OddLayout> &info) { return info.param.name; });

TEST_F(SoundRig, aFailedCloseIsNotReportedAndKeepsTheResult)
{
    files.failing = {"close"};
    EXPECT_TRUE(load("first"));
    EXPECT_FALSE(load("no-data"));

    EXPECT_EQ(countOf(log, "box.show"), 1u);
}

struct SpecialFile {
    std::string name;
    std::function<std::string(const TempDirectory &)> make;

    friend void PrintTo(const SpecialFile &row, std::ostream *out) { *out << row.name; }
};

class WaveLoadOfSpecialFile : public SoundRig, public testing::WithParamInterface<SpecialFile> {};

// Opening a FIFO with no writer would wait for one, and the window with it.
TEST_P(WaveLoadOfSpecialFile, isReportedAsAFileThatCannotBeOpenedWithoutWaiting)
{
    const std::string path = GetParam().make(directory);
    auto load = std::async(std::launch::async, [this, &path] { return player.LoadWave(path); });

    const bool returned = load.wait_for(std::chrono::seconds(2)) == std::future_status::ready;
    if (!returned) {
        // Lets a load stuck in the open of a FIFO go on, so the test can end.
        const int writer = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
        load.wait();
        if (writer >= 0)
            ::close(writer);
    }
    EXPECT_TRUE(returned) << "LoadWave waited on " << path;
    EXPECT_FALSE(load.get());
    EXPECT_EQ(log, (CallLog{Open, riffFileError("Couldn't open file.")}));
}

INSTANTIATE_TEST_SUITE_P(
    SpecialFiles, WaveLoadOfSpecialFile,
    testing::Values(SpecialFile{"fifo",
                                [](const TempDirectory &directory) {
                                    const std::string path = (directory.path() / "fifo.wav").string();
                                    if (::mkfifo(path.c_str(), 0600) != 0)
                                        throw std::runtime_error("mkfifo failed");
                                    return path;
                                }},
                    SpecialFile{"characterDevice", [](const TempDirectory &) { return std::string("/dev/zero"); }},
                    SpecialFile{"directory", [](const TempDirectory &directory) { return directory.path().string(); }}),
    [](const testing::TestParamInfo<SpecialFile> &info) { return info.param.name; });

TEST_F(SoundRig, aRefusedHugeDataChunkFreesThePreviousSamples)
{
    const Bytes oneMebibyte = sampleBytes(1 << 20, 11);
    ASSERT_TRUE(player.LoadWave(directory.write(
        "big.wav", riffForm("WAVE", {chunk("fmt ", formatBody(SecondFormat)), chunk("data", oneMebibyte)}))));
    ASSERT_EQ(player.waveData().capacity(), oneMebibyte.size());

    EXPECT_FALSE(load("data-too-large"));

    EXPECT_EQ(player.waveData().capacity(), 0U);
}

} // namespace
} // namespace reelmark
