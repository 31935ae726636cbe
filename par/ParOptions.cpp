// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "par/ParOptions.h"

#include "game/GameState.h"

#include <charconv>

namespace reelmark {

namespace {

std::optional<std::uint64_t> wholeNumber(std::string_view text)
{
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::string quoted(std::string_view text)
{
    return "\"" + std::string(text) + "\"";
}

} // namespace

std::variant<ParOptions, ArgumentError> parseParArguments(std::span<const std::string_view> arguments)
{
    ParOptions options;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        std::string_view name = arguments[index];
        std::optional<std::string_view> attached; // the value of --name=value
        if (const auto equals = name.find('='); name.starts_with("--") && equals != std::string_view::npos) {
            attached = name.substr(equals + 1);
            name = name.substr(0, equals);
        }

        if (name == "--help" || name == "-h" || name == "--json" || name == "--version") {
            if (attached)
                return ArgumentError{std::string(name) + " takes no value"};
            (name == "--json" ? options.json : name == "--version" ? options.version : options.help) = true;
            continue;
        }
        if (name != "--stake" && name != "--simulate" && name != "--seed")
            return ArgumentError{"unknown argument " + quoted(arguments[index])};

        std::string_view text;
        if (attached) {
            text = *attached;
        } else {
            if (index + 1 == arguments.size())
                return ArgumentError{std::string(name) + " needs a value"};
            text = arguments[++index];
        }
        const auto number = wholeNumber(text);

        if (name == "--stake") {
            if (options.stake)
                return ArgumentError{"--stake is given twice"};
            if (!number || *number < 1 || *number > static_cast<std::uint64_t>(MaxStake))
                return ArgumentError{"--stake needs a whole number of credits from 1 to 32, not " + quoted(text)};
            options.stake = static_cast<int>(*number);
        } else if (name == "--simulate") {
            if (options.simulateHands)
                return ArgumentError{"--simulate is given twice"};
            if (!number || *number < 1 || *number > MaxSimulatedHands)
                return ArgumentError{"--simulate needs a number of hands from 1 to 1000000000000, not " + quoted(text)};
            options.simulateHands = *number;
        } else {
            if (options.seed)
                return ArgumentError{"--seed is given twice"};
            if (!number)
                return ArgumentError{"--seed needs a whole number from 0 to 18446744073709551615, not " + quoted(text)};
            options.seed = *number;
        }
    }
    if (options.seed && !options.simulateHands)
        return ArgumentError{"--seed only applies with --simulate"};
    return options;
}

std::string_view parUsage()
{
    return "Usage: reelmark-par [--stake N] [--json]\n"
           "       reelmark-par --simulate HANDS [--seed S] [--stake N] [--json]\n"
           "\n"
           "The exact probability accounting of Reelmark's pay table, over all 6^9 grids\n"
           "with every symbol equally likely in every cell.\n"
           "\n"
           "For every stake from 1 to 32 credits: return to player, hit frequency, the\n"
           "largest payout and its probability, and the volatility (standard deviation of\n"
           "the payout per credit staked); for the stake of 32, the distribution of payouts\n"
           "and what each winning combination on each payline adds to the return.\n"
           "\n"
           "  --stake N         only the stake of N credits (1 to 32), shown in full detail\n"
           "  --json            the same figures as JSON, with exact integer counts\n"
           "  --simulate HANDS  play HANDS hands with the game's random source at the stake\n"
           "                    of --stake (32 when not given) and compare the observed return\n"
           "                    and hit frequency, with 99 % confidence intervals, to the\n"
           "                    exact figures\n"
           "  --seed S          seed the random source with S (default: the clock)\n"
           "  -h, --help        show this help\n"
           "      --version     show the version\n"
           "\n"
           "Exit status: 0 on success, 2 for invalid arguments.\n";
}

} // namespace reelmark
