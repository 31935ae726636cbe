// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/kit/fakes/FakeRandom.h"

#include "game/DrawSymbol.h"
#include "game/Grid.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace reelmark {
namespace {

using SymbolCounts = std::array<int, SymbolCount>;

// Pearson's chi-square of the counts against one in six each (5 degrees of freedom).
double chiSquare(const SymbolCounts &counts)
{
    double total = 0;
    for (const int observed : counts)
        total += observed;
    const double expected = total / SymbolCount;
    double sum = 0;
    for (const int observed : counts)
        sum += (observed - expected) * (observed - expected) / expected;
    return sum;
}

// The 99.9 % point of chi-square with 5 degrees of freedom.
constexpr double ChiSquareBound = 20.52;

TEST(DrawSymbol, mapsEachValueToTheIntegerPartOfSixTimesItPlusOne)
{
    const double belowOne = std::nextafter(1.0, 0.0);
    const std::vector<std::pair<double, int>> cases = {
        {0.0, 1}, {std::nextafter(1.0 / 6, 0.0), 1}, {1.0 / 6, 2}, {0.5, 4}, {5.0 / 6, 6}, {belowOne, 6},
    };
    for (const auto &[value, symbol] : cases) {
        ScriptedRandom random({value});
        EXPECT_EQ(symbolNumber(DrawSymbol(random)), symbol) << "r = " << value;
    }
}

TEST(DrawSymbol, neverMakesASeventhSymbolFromAFaultySource)
{
    const std::vector<std::pair<double, int>> cases = {
        {1.0, 6},
        {1.5, 6},
        {std::numeric_limits<double>::infinity(), 6},
        {-0.25, 1},
        {std::numeric_limits<double>::quiet_NaN(), 1},
    };
    for (const auto &[value, symbol] : cases) {
        ScriptedRandom random({value});
        EXPECT_EQ(symbolNumber(DrawSymbol(random)), symbol) << "r = " << value;
    }
}

TEST(DrawSymbol, givesEachSymbolAboutOneTimeInSixInEveryCell)
{
    // Nine draws a spin, cell by cell as a hand takes them; a fair generator
    // with this fixed seed stays well inside the bound in every cell.
    constexpr int Spins = 60000;
    ClockSeededRandom random(20261215);
    std::array<SymbolCounts, CellCount> counts{};
    for (int spin = 0; spin < Spins; ++spin)
        for (auto &cell : counts)
            ++cell[static_cast<std::size_t>(symbolNumber(DrawSymbol(random)) - 1)];
    for (std::size_t cell = 0; cell < counts.size(); ++cell)
        EXPECT_LT(chiSquare(counts[cell]), ChiSquareBound) << "cell " << cell + 1;
}

TEST(DrawSymbol, aSlightlySkewedSourceFailsTheDistributionCheck)
{
    // A source that favours low values by a little is caught.
    ClockSeededRandom fair(7);
    SymbolCounts counts{};
    for (int i = 0; i < 60000; ++i)
        ++counts[static_cast<std::size_t>(symbolNumber(symbolForValue(fair.next() * 0.97)) - 1)];
    EXPECT_GT(chiSquare(counts), ChiSquareBound);
}

} // namespace
} // namespace reelmark
