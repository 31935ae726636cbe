// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <numeric>

namespace reelmark {

// An exact non-negative ratio of counts, always in lowest terms.
struct Fraction {
    std::uint64_t numerator = 0;
    std::uint64_t denominator = 1;

    // denominator > 0.
    static constexpr Fraction reduced(std::uint64_t numerator, std::uint64_t denominator)
    {
        const std::uint64_t divisor = std::gcd(numerator, denominator);
        return {numerator / divisor, denominator / divisor};
    }

    constexpr double value() const { return static_cast<double>(numerator) / static_cast<double>(denominator); }
    constexpr double percent() const { return 100.0 * value(); }

    friend constexpr bool operator==(const Fraction &, const Fraction &) = default;
};

} // namespace reelmark
