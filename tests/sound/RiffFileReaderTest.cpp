// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/kit/fixtures/TempDirectory.h"
#include "tests/kit/fixtures/WaveFixtures.h"

#include "sound/RiffFileReader.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace reelmark {
namespace {

constexpr std::uint32_t RiffDataOffset = 8;
constexpr std::uint32_t FirstSubChunkOffset = 12;

class RiffFileReaderTest : public testing::Test {
protected:
    RiffHandle open(const Bytes &bytes) { return reader.open(directory.write("file.riff", bytes)); }

    bool findWave(RiffHandle file)
    {
        wave = ChunkInfo{};
        wave.fccType = makeFourCC("WAVE");
        return reader.descend(file, wave, nullptr, DescendSearch::FindRiff);
    }

    bool findInWave(RiffHandle file, const char (&id)[5])
    {
        found = ChunkInfo{};
        found.ckid = makeFourCC(id);
        return reader.descend(file, found, &wave, DescendSearch::FindChunk);
    }

    std::string readText(RiffHandle file, std::size_t count)
    {
        Bytes bytes(count);
        bytes.resize(static_cast<std::size_t>(std::max(0L, reader.read(file, bytes))));
        return std::string(bytes.begin(), bytes.end());
    }

    TempDirectory directory;
    RiffFileReader reader;
    ChunkInfo wave;
    ChunkInfo found;
};

TEST_F(RiffFileReaderTest, aFoundFormLeavesThePositionAfterItsFormType)
{
    const Bytes &file = waveFixture("first");
    const RiffHandle handle = open(file);
    ASSERT_NE(handle, NoRiffFile);

    ASSERT_TRUE(findWave(handle));
    EXPECT_EQ(wave.ckid, makeFourCC("RIFF"));
    EXPECT_EQ(wave.cksize, file.size() - 8);
    EXPECT_EQ(wave.dwDataOffset, RiffDataOffset);
    EXPECT_EQ(readText(handle, 4), "fmt ");
    EXPECT_TRUE(reader.close(handle));
}

TEST_F(RiffFileReaderTest, aFoundChunkLeavesThePositionAtItsData)
{
    const RiffHandle handle = open(waveFixture("first"));
    ASSERT_TRUE(findWave(handle));
    ASSERT_TRUE(findInWave(handle, "fmt "));

    EXPECT_EQ(found.cksize, 16U);
    EXPECT_EQ(found.dwDataOffset, FirstSubChunkOffset + 8);
    WaveFormatRecord record{};
    EXPECT_EQ(reader.read(handle, record), 16);
    EXPECT_EQ(decodeWaveFormat(record), FirstFormat);
}

TEST_F(RiffFileReaderTest, ascendingMovesPastTheChunkAndItsPadByte)
{
    const RiffHandle handle = open(waveFixture("extra-chunks"));
    ASSERT_TRUE(findWave(handle));
    ASSERT_TRUE(findInWave(handle, "LIST"));
    ASSERT_EQ(found.cksize, 5U);

    ASSERT_TRUE(reader.ascend(handle, found));
    EXPECT_EQ(readText(handle, 4), "fmt ");
}

TEST_F(RiffFileReaderTest, theSearchGoesOnFromTheCurrentPosition)
{
    const RiffHandle handle = open(waveFixture("second"));
    ASSERT_TRUE(findWave(handle));
    ASSERT_TRUE(findInWave(handle, "data"));
    EXPECT_FALSE(findInWave(handle, "fmt ")) << "the format stands before the data";
}

TEST_F(RiffFileReaderTest, theSearchStaysInsideItsParent)
{
    const Bytes file = join({riffForm("WAVE", {chunk("fmt ", formatBody(FirstFormat))}), chunk("data", {1, 2})});
    const RiffHandle handle = open(file);
    ASSERT_TRUE(findWave(handle));

    EXPECT_FALSE(findInWave(handle, "data"));
    found.ckid = makeFourCC("data");
    EXPECT_TRUE(reader.descend(handle, found, nullptr, DescendSearch::FindChunk)) << "found when not held to a parent";
}

TEST_F(RiffFileReaderTest, theFormSearchPassesOverFormsOfAnotherType)
{
    const RiffHandle handle = open(waveFixture("wave-after-other-form"));
    ASSERT_TRUE(findWave(handle));
    const std::size_t otherFormBytes = riffForm("AVI ", {chunk("JUNK", sampleBytes(4, 8))}).size();
    EXPECT_EQ(wave.dwDataOffset, otherFormBytes + 8);
    EXPECT_TRUE(findInWave(handle, "data"));
}

struct BrokenFile {
    std::string name;
    Bytes bytes;
    bool waveFound;
    bool fmtFound;

    friend void PrintTo(const BrokenFile &row, std::ostream *out) { *out << row.name; }
};

class RiffFileReaderOnBrokenFile : public RiffFileReaderTest, public testing::WithParamInterface<BrokenFile> {};

// Each ends: no size, however forged, makes a search loop or read outside
// the file (the sanitizer build checks the latter).
TEST_P(RiffFileReaderOnBrokenFile, endsTheSearchWithoutFinding)
{
    const RiffHandle handle = open(GetParam().bytes);
    ASSERT_NE(handle, NoRiffFile);
    ASSERT_EQ(findWave(handle), GetParam().waveFound);
    if (GetParam().waveFound) {
        EXPECT_EQ(findInWave(handle, "fmt "), GetParam().fmtFound);
    }
}

Bytes manyEmptyChunks(int count)
{
    Bytes bytes;
    for (int k = 0; k < count; ++k)
        bytes = join({bytes, chunk("ZERO", {})});
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Files, RiffFileReaderOnBrokenFile,
    testing::Values(BrokenFile{"empty", {}, false, false},
                    BrokenFile{"headerCutShort", waveFixture("riff-header-cut-short"), false, false},
                    BrokenFile{"formTypeCutShort", text("RIFF\x04\0\0\0WAV"), false, false},
                    BrokenFile{"topLevelSizeRunsPastEnd", chunkDeclaring("JUNK", 0xFFFFFFFF, {}), false, false},
                    BrokenFile{"topLevelEmptyChunks", manyEmptyChunks(5000), false, false},
                    BrokenFile{"riffSizeZero", waveFixture("riff-size-zero"), true, false},
                    BrokenFile{"forgedSizeBeforeFmt", waveFixture("forged-size-before-fmt"), true, false},
                    BrokenFile{"noFmt", waveFixture("no-fmt"), true, false},
                    BrokenFile{"thousandEmptyChunksBeforeFmt", waveFixture("zero-size-chunks"), true, true},
                    // A search passes over 4,096 chunks at most, far more than a sound file has.
                    BrokenFile{"emptyChunksThatASearchStillPassesOver",
                               riffForm("WAVE", {manyEmptyChunks(4095), chunk("fmt ", formatBody(FirstFormat))}), true,
                               true},
                    BrokenFile{"oneEmptyChunkTooMany",
                               riffForm("WAVE", {manyEmptyChunks(4096), chunk("fmt ", formatBody(FirstFormat))}), true,
                               false}),
    [](const testing::TestParamInfo<BrokenFile> &info) { return info.param.name; });

// The hostile file: 4 GiB, nearly all of it a hole that reads as zeros, so
// that after its "fmt " chunk the walk meets 536 million empty chunks before
// the end. The search for "data" gives up after 4,096 of them, having read
// one window of the file, instead of reading all 4 GiB with the window
// standing still for seconds.
TEST_F(RiffFileReaderTest, aSearchThroughMillionsOfEmptyChunksGivesUpAfterFourThousand)
{
    const std::string path = directory.write("sparse.wav", join({text("RIFF"), littleEndian32(0xFFFFFFF8), text("WAVE"),
                                                                 chunk("fmt ", formatBody(FirstFormat))}));
    ASSERT_EQ(::truncate(path.c_str(), off_t{1} << 32), 0);
    const RiffHandle handle = reader.open(path);
    ASSERT_TRUE(findWave(handle));
    ASSERT_TRUE(findInWave(handle, "fmt "));
    ASSERT_TRUE(reader.ascend(handle, found));

    EXPECT_FALSE(findInWave(handle, "data"));
    const std::string cause = reader.failureCause();
    EXPECT_NE(cause.find("chunks passed over: 4096;"), std::string::npos) << cause;
}

TEST_F(RiffFileReaderTest, ascendingPastTheEndOfTheFileFails)
{
    const RiffHandle handle = open(waveFixture("fmt-runs-past-end"));
    ASSERT_TRUE(findWave(handle));
    ASSERT_TRUE(findInWave(handle, "fmt "));
    EXPECT_FALSE(reader.ascend(handle, found));
}

TEST_F(RiffFileReaderTest, readingGivesWhatIsLeftThenZero)
{
    const RiffHandle handle = open(text("RIFF1234"));
    Bytes bytes(6);
    EXPECT_EQ(reader.read(handle, bytes), 6);
    EXPECT_EQ(reader.read(handle, bytes), 2);
    EXPECT_EQ(reader.read(handle, bytes), 0);
}

TEST_F(RiffFileReaderTest, onlyRegularFilesOpen)
{
    EXPECT_EQ(reader.open((directory.path() / "absent.wav").string()), NoRiffFile);
    EXPECT_EQ(reader.open(directory.path().string()), NoRiffFile);
    EXPECT_EQ(reader.open(""), NoRiffFile);
}

TEST_F(RiffFileReaderTest, oneFileIsOpenAtATimeAndEachOpenGivesANewHandle)
{
    const std::string path = directory.write("file.riff", waveFixture("first"));
    const RiffHandle first = reader.open(path);
    ASSERT_NE(first, NoRiffFile);
    EXPECT_EQ(reader.open(path), NoRiffFile) << "while the first is open";
    EXPECT_TRUE(findWave(first)) << "the first is still usable";

    ASSERT_TRUE(reader.close(first));
    const RiffHandle second = reader.open(path);
    EXPECT_NE(second, NoRiffFile);
    EXPECT_NE(second, first);
    EXPECT_FALSE(findWave(first)) << "the closed handle names nothing";
    EXPECT_TRUE(findWave(second));
    EXPECT_TRUE(reader.close(second));
}

TEST_F(RiffFileReaderTest, aClosedOrUnknownHandleIsRefused)
{
    const RiffHandle handle = open(waveFixture("first"));
    ASSERT_TRUE(reader.close(handle));
    Bytes bytes(4);
    EXPECT_FALSE(reader.close(handle));
    EXPECT_EQ(reader.read(handle, bytes), -1);
    EXPECT_FALSE(findWave(handle));
}

} // namespace
} // namespace reelmark
