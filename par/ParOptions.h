// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace reelmark {

// What the command line of reelmark-par asks for.
struct ParOptions {
    bool help = false;
    bool version = false;
    bool json = false;
    std::optional<int> stake;                   // one stake of 1 to 32; all stakes when empty
    std::optional<std::uint64_t> simulateHands; // play this many hands instead of the exact report
    std::optional<std::uint64_t> seed;          // the random source's seed for --simulate; the clock when empty

    friend bool operator==(const ParOptions &, const ParOptions &) = default;
};

inline constexpr std::uint64_t MaxSimulatedHands = 1'000'000'000'000;

struct ArgumentError {
    std::string message;
};

// The arguments after the program's name.
std::variant<ParOptions, ArgumentError> parseParArguments(std::span<const std::string_view> arguments);

std::string_view parUsage();

} // namespace reelmark
