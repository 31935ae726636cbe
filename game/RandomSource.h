// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <random>

namespace reelmark {

// A source of values uniformly distributed in [0, 1).
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual double next() = 0;
};

// The game's generator: 64-bit Mersenne Twister, whose top 53 bits make the
// value, so 1.0 can never come out. Seeded once; New Game does not reseed.
class ClockSeededRandom final : public RandomSource {
public:
    explicit ClockSeededRandom(std::uint64_t seed);
    static ClockSeededRandom fromClock();

    double next() override;

private:
    std::mt19937_64 m_engine;
};

} // namespace reelmark
