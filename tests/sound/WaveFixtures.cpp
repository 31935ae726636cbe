// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/sound/WaveFixtures.h"

#include <algorithm>
#include <stdexcept>

namespace reelmark {
namespace {

// One byte more than the 64 MiB a player holds.
constexpr std::uint32_t DataTooLargeBytes = (64U << 20U) + 1;

Bytes fmtOf(const WaveFormatFields &format)
{
    return chunk("fmt ", formatBody(format));
}

Bytes secondData()
{
    return chunk("data", secondSamples());
}

// Empty chunks, one more than a search passes over, between "fmt " and "data".
Bytes withChunksPastTheSearchLimit()
{
    Bytes empties;
    for (int k = 0; k < 4097; ++k) {
        const Bytes empty = chunk("ZERO", {});
        empties.insert(empties.end(), empty.begin(), empty.end());
    }
    return riffForm("WAVE", {fmtOf(SecondFormat), empties, secondData()});
}

// The format no card or server plays: 16,383 channels of 32 bits at
// 2,147,483,647 Hz, whose period alone would take gigabytes.
WaveFormatFields formatNoDevicePlays()
{
    return {WaveFormatPcm, 16383, 2147483647U, 0xFFFFFFFFU, 65532, 32};
}

Bytes withManyEmptyChunks()
{
    Bytes body = text("WAVE");
    for (int k = 0; k < 1000; ++k) {
        const Bytes empty = chunk("ZERO", {});
        body.insert(body.end(), empty.begin(), empty.end());
    }
    body = join({body, fmtOf(SecondFormat), secondData()});
    return chunkDeclaring("RIFF", static_cast<std::uint32_t>(body.size()), body);
}

// WAVE_FORMAT_EXTENSIBLE: the PCM record's fields under tag 0xFFFE, then the
// extension's size (22), valid bits, channel mask and the PCM sub-format's GUID.
Bytes extensibleFormatBody()
{
    WaveFormatFields fields = pcmWaveFormat(2, 44100, 16);
    fields.formatTag = 0xFFFE;
    return join({formatBody(fields),
                 {22, 0, 16, 0},
                 littleEndian32(3),
                 {0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71}});
}

std::vector<WaveFixture> makeFixtures()
{
    const Bytes second = formatBody(SecondFormat);
    return {
        {"first", riffForm("WAVE", {fmtOf(FirstFormat), chunk("data", firstSamples())})},
        {"second", riffForm("WAVE", {fmtOf(SecondFormat), secondData()})},
        {"empty-file", {}},
        {"not-riff", text("This is not a RIFF file at all.\n")},
        {"riff-header-cut-short", join({text("RIFF"), {0x10, 0x00}})},
        {"riff-size-zero", chunkDeclaring("RIFF", 0, join({text("WAVE"), fmtOf(SecondFormat), secondData()}))},
        {"riff-of-another-form", riffForm("AVI ", {fmtOf(SecondFormat), secondData()})},
        {"no-fmt", riffForm("WAVE", {secondData()})},
        {"fmt-empty", riffForm("WAVE", {chunk("fmt ", {}), secondData()})},
        {"fmt-runs-past-end", riffForm("WAVE", {chunkDeclaring("fmt ", 0x100, second)})},
        {"no-data", riffForm("WAVE", {fmtOf(SecondFormat)})},
        {"data-before-fmt", riffForm("WAVE", {secondData(), fmtOf(SecondFormat)})},
        {"data-empty", riffForm("WAVE", {fmtOf(SecondFormat), chunk("data", {})})},
        {"data-cut-short", riffForm("WAVE", {fmtOf(SecondFormat), chunkDeclaring("data", 1000, secondSamples())})},
        {"data-too-large",
         riffForm("WAVE", {fmtOf(SecondFormat), chunkDeclaring("data", DataTooLargeBytes, sampleBytes(16, 3))})},
        {"extra-chunks",
         riffForm("WAVE", {chunk("LIST", sampleBytes(5, 4)), fmtOf(SecondFormat), chunk("fact", sampleBytes(4, 5)),
                           chunk("junk", sampleBytes(3, 6)), secondData()})},
        {"fmt-extended", riffForm("WAVE", {chunk("fmt ", join({second, {0, 0}})), secondData()})},
        {"fmt-short", riffForm("WAVE", {chunk("fmt ", Bytes(second.begin(), second.begin() + 14)), secondData()})},
        {"forged-size-before-fmt",
         riffForm("WAVE", {chunkDeclaring("JUNK", 0xFFFFFFF0, {}), fmtOf(SecondFormat), secondData()})},
        {"zero-size-chunks", withManyEmptyChunks()},
        {"chunks-past-the-search-limit", withChunksPastTheSearchLimit()},
        {"format-no-device-plays",
         riffForm("WAVE", {fmtOf(formatNoDevicePlays()), chunk("data", sampleBytes(65532, 13))})},
        // The chime's format at 1 Hz: 0.6 s of samples would play for hours.
        {"one-hertz", riffForm("WAVE", {fmtOf(pcmWaveFormat(1, 1, 16)), chunk("data", sampleBytes(2000, 14))})},
        {"float32", riffForm("WAVE", {fmtOf(FloatFormat), chunk("data", sampleBytes(64, 7))})},
        {"odd-chunk-before-fmt",
         riffForm("WAVE", {chunk("note", sampleBytes(3, 9)), fmtOf(SecondFormat), secondData()})},
        {"list-before-fmt", riffForm("WAVE", {chunk("LIST", join({text("INFO"), chunk("INAM", text("chime\0"))})),
                                              fmtOf(SecondFormat), secondData()})},
        {"fmt-extensible", riffForm("WAVE", {chunk("fmt ", extensibleFormatBody()), secondData()})},
        {"pcm8-stereo", riffForm("WAVE", {fmtOf(pcmWaveFormat(2, 22050, 8)), chunk("data", sampleBytes(64, 10))})},
        {"pcm24-mono", riffForm("WAVE", {fmtOf(pcmWaveFormat(1, 48000, 24)), chunk("data", sampleBytes(63, 11))})},
        {"pcm32-stereo", riffForm("WAVE", {fmtOf(pcmWaveFormat(2, 44100, 32)), chunk("data", sampleBytes(64, 12))})},
        {"wave-after-other-form", join({riffForm("AVI ", {chunk("JUNK", sampleBytes(4, 8))}),
                                        riffForm("WAVE", {fmtOf(SecondFormat), secondData()})})},
    };
}

} // namespace

Bytes firstSamples()
{
    return sampleBytes(64, 1);
}

Bytes secondSamples()
{
    return sampleBytes(130, 2);
}

const std::vector<WaveFixture> &waveFixtures()
{
    static const std::vector<WaveFixture> fixtures = makeFixtures();
    return fixtures;
}

const Bytes &waveFixture(std::string_view name)
{
    const auto &fixtures = waveFixtures();
    const auto found =
        std::find_if(fixtures.begin(), fixtures.end(), [name](const WaveFixture &f) { return f.name == name; });
    if (found == fixtures.end())
        throw std::out_of_range("no wave fixture " + std::string(name));
    return found->bytes;
}

} // namespace reelmark
