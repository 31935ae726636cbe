// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "par/JsonReport.h"
#include "par/ParOptions.h"
#include "par/ParReport.h"
#include "par/TextReport.h"

#include "config/BuildConfig.h"
#include "game/GameState.h"

#include <chrono>
#include <iostream>
#include <string_view>
#include <vector>

namespace {

constexpr int BadArguments = 2;
constexpr int OutputFailed = 1;

std::uint64_t clockSeed()
{
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

template <typename Report>
void writeReport(const Report &report, bool json)
{
    if (json)
        std::cout << reelmark::jsonReport(report).dump(2) << '\n';
    else
        reelmark::writeTextReport(std::cout, report);
}

} // namespace

int main(int argc, char **argv)
{
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const auto parsed = reelmark::parseParArguments(arguments);
    if (const auto *error = std::get_if<reelmark::ArgumentError>(&parsed)) {
        std::cerr << "reelmark-par: " << error->message << "\nTry 'reelmark-par --help'.\n";
        return BadArguments;
    }
    const auto &options = std::get<reelmark::ParOptions>(parsed);

    if (options.help)
        std::cout << reelmark::parUsage();
    else if (options.version)
        std::cout << "reelmark-par " << reelmark::Version << '\n';
    else if (options.simulateHands)
        writeReport(reelmark::runSimulation(options.stake.value_or(reelmark::MaxStake), *options.simulateHands,
                                            options.seed.value_or(clockSeed())),
                    options.json);
    else
        writeReport(reelmark::computeExactReport(options.stake), options.json);

    std::cout.flush();
    return std::cout ? 0 : OutputFailed;
}
