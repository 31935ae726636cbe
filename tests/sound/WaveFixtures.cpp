// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WaveFixtures.h"

#include "sound/WavePlayer.h"

#include <algorithm>
#include <stdexcept>

namespace reelmark {
namespace {

Bytes fmtOf(const WaveFormatFields &format)
{
    return chunk("fmt ", formatBody(format));
}

Bytes secondData()
{
    return chunk("data", secondSamples());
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
         riffForm("WAVE",
                  {fmtOf(SecondFormat), chunkDeclaring("data", WavePlayer::MaxWaveDataBytes + 1, sampleBytes(16, 3))})},
        {"extra-chunks",
         riffForm("WAVE", {chunk("LIST", sampleBytes(5, 4)), fmtOf(SecondFormat), chunk("fact", sampleBytes(4, 5)),
                           chunk("junk", sampleBytes(3, 6)), secondData()})},
        {"fmt-extended", riffForm("WAVE", {chunk("fmt ", join({second, {0, 0}})), secondData()})},
        {"fmt-short", riffForm("WAVE", {chunk("fmt ", Bytes(second.begin(), second.begin() + 14)), secondData()})},
        {"forged-size-before-fmt",
         riffForm("WAVE", {chunkDeclaring("JUNK", 0xFFFFFFF0, {}), fmtOf(SecondFormat), secondData()})},
        {"zero-size-chunks", withManyEmptyChunks()},
        {"float32", riffForm("WAVE", {fmtOf(FloatFormat), chunk("data", sampleBytes(64, 7))})},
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
