// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/RandomSource.h"

#include <cstdint>

namespace reelmark {

// A two-sided 99 % confidence interval.
struct Interval {
    double low = 0.0;
    double high = 0.0;

    bool contains(double value) const { return low <= value && value <= high; }
};

inline constexpr double Confidence = 0.99;

// What a run of played hands at one stake yielded.
struct SimulationTally {
    int stake = 0;
    std::uint64_t hands = 0;
    std::uint64_t totalPaid = 0;
    std::uint64_t payoutSquareSum = 0;
    std::uint64_t hits = 0;     // hands that paid anything
    std::uint64_t newGames = 0; // times the credits ran out and a New Game gave fresh ones

    double observedReturn() const;   // paid per credit staked
    Interval returnInterval() const; // normal approximation from the sample's spread
    double observedHitFrequency() const;
    Interval hitFrequencyInterval() const; // Wilson score interval, sound also near 0 and 1
};

// Plays hands at a stake of 1 to 32 with HeadlessSpin, exactly as the game
// does: the stake is placed with "Bet 1" (or "Bet Max" for 32) and taken again
// with "Spin" alone while the credits allow; when they no longer do, a New Game
// gives fresh credits. hands >= 1.
SimulationTally simulateHands(int stake, std::uint64_t hands, RandomSource &random);

} // namespace reelmark
