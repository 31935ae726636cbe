// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the game's win sound: a bright rising arpeggio that rings out in
// 0.6 s, as a 44.1 kHz mono 16-bit PCM WAVE file. Deterministic, so every
// build makes the same bytes.
#include "sound/LittleEndian.h"
#include "sound/WaveFormatRecord.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <numbers>
#include <span>
#include <string_view>
#include <vector>

namespace {

constexpr std::uint32_t SampleRate = 44100;
constexpr double LengthSeconds = 0.6;
constexpr double PeakLevel = 0.6;
constexpr double AttackSeconds = 0.003;
constexpr double DecaySeconds = 0.12;
constexpr double FadeOutSeconds = 0.03;

struct Note {
    double startSeconds;
    double frequency;
};

// C6 E6 G6 C7.
constexpr std::array Notes = {Note{0.00, 1046.50}, Note{0.07, 1318.51}, Note{0.14, 1567.98}, Note{0.21, 2093.00}};

struct Partial {
    double ratio;
    double level;
};

// A fundamental with a bell's slightly stretched upper partials.
constexpr std::array Partials = {Partial{1.0, 1.0}, Partial{2.01, 0.35}, Partial{3.03, 0.12}};

std::vector<double> synthesize()
{
    const auto count = static_cast<std::size_t>(LengthSeconds * SampleRate);
    std::vector<double> samples(count, 0.0);
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        for (const Note &note : Notes) {
            const double local = t - note.startSeconds;
            if (local < 0.0)
                continue;
            const double envelope = std::min(1.0, local / AttackSeconds) * std::exp(-local / DecaySeconds);
            for (const Partial &partial : Partials)
                samples[i] += envelope * partial.level *
                              std::sin(2.0 * std::numbers::pi * note.frequency * partial.ratio * local);
        }
        const double untilEnd = LengthSeconds - t;
        samples[i] *= std::clamp(untilEnd / FadeOutSeconds, 0.0, 1.0);
    }
    double peak = 0.0;
    for (const double sample : samples)
        peak = std::max(peak, std::abs(sample));
    for (double &sample : samples)
        sample *= PeakLevel / peak;
    return samples;
}

template <std::unsigned_integral Integer>
void appendLittleEndian(std::vector<std::uint8_t> &bytes, Integer value)
{
    bytes.resize(bytes.size() + sizeof(Integer));
    reelmark::writeLittleEndian(std::span(bytes).last(sizeof(Integer)), value);
}

void putChunkHeader(std::vector<std::uint8_t> &bytes, std::string_view id, std::uint32_t size)
{
    bytes.insert(bytes.end(), id.begin(), id.end());
    appendLittleEndian(bytes, size);
}

std::vector<std::uint8_t> waveFile(const std::vector<double> &samples)
{
    constexpr std::uint16_t Channels = 1;
    constexpr std::uint16_t BitsPerSample = 16;
    const reelmark::WaveFormatRecord format =
        reelmark::encodeWaveFormat(reelmark::pcmWaveFormat(Channels, SampleRate, BitsPerSample));
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * sizeof(std::int16_t));

    std::vector<std::uint8_t> bytes;
    putChunkHeader(bytes, "RIFF", 4 + 8 + static_cast<std::uint32_t>(format.size()) + 8 + dataBytes);
    bytes.insert(bytes.end(), {'W', 'A', 'V', 'E'});
    putChunkHeader(bytes, "fmt ", static_cast<std::uint32_t>(format.size()));
    bytes.insert(bytes.end(), format.begin(), format.end());
    putChunkHeader(bytes, "data", dataBytes);
    for (const double sample : samples) {
        const auto value = static_cast<std::int16_t>(std::lround(sample * 32767.0));
        appendLittleEndian(bytes, static_cast<std::uint16_t>(value));
    }
    return bytes;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " OUTPUT.wav\n";
        return 2;
    }
    const std::vector<std::uint8_t> bytes = waveFile(synthesize());
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        std::cerr << argv[0] << ": cannot write " << argv[1] << '\n';
        return 1;
    }
    return 0;
}
