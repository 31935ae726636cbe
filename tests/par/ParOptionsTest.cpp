// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "par/ParOptions.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace reelmark {
namespace {

std::variant<ParOptions, ArgumentError> parse(const std::vector<std::string_view> &arguments)
{
    return parseParArguments(arguments);
}

void printArguments(const std::vector<std::string_view> &arguments, std::ostream *out)
{
    *out << (arguments.empty() ? "no arguments" : "");
    for (std::size_t i = 0; i < arguments.size(); ++i)
        *out << (i > 0 ? " " : "") << arguments[i];
}

struct GoodCase {
    std::vector<std::string_view> arguments;
    ParOptions expected;
};

void PrintTo(const GoodCase &c, std::ostream *out)
{
    printArguments(c.arguments, out);
}

class GoodArguments : public ::testing::TestWithParam<GoodCase> {};

TEST_P(GoodArguments, giveTheirOptions)
{
    const auto parsed = parse(GetParam().arguments);
    ASSERT_TRUE(std::holds_alternative<ParOptions>(parsed)) << std::get<ArgumentError>(parsed).message;
    EXPECT_EQ(std::get<ParOptions>(parsed), GetParam().expected);
}

// Options that differ from the defaults only where set.
template <typename Set>
ParOptions options(Set set)
{
    ParOptions result;
    set(result);
    return result;
}

INSTANTIATE_TEST_SUITE_P(
    Par, GoodArguments,
    ::testing::Values(GoodCase{{}, {}}, GoodCase{{"--json"}, options([](auto &o) { o.json = true; })},
                      GoodCase{{"-h"}, options([](auto &o) { o.help = true; })},
                      GoodCase{{"--help"}, options([](auto &o) { o.help = true; })},
                      GoodCase{{"--version"}, options([](auto &o) { o.version = true; })},
                      GoodCase{{"--stake", "1"}, options([](auto &o) { o.stake = 1; })},
                      GoodCase{{"--stake=32", "--json"}, options([](auto &o) { o.json = true, o.stake = 32; })},
                      GoodCase{{"--simulate", "5000000", "--seed", "0"},
                               options([](auto &o) { o.simulateHands = 5'000'000, o.seed = 0; })},
                      GoodCase{{"--seed=18446744073709551615", "--stake", "7", "--simulate=1"}, options([](auto &o) {
                                   o.stake = 7, o.simulateHands = 1, o.seed = 18'446'744'073'709'551'615U;
                               })},
                      GoodCase{{"--simulate", "1000000000000"},
                               options([](auto &o) { o.simulateHands = MaxSimulatedHands; })}));

struct BadCase {
    std::vector<std::string_view> arguments;
    std::string_view message;
};

void PrintTo(const BadCase &c, std::ostream *out)
{
    printArguments(c.arguments, out);
}

class BadArguments : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadArguments, areRefusedWithAMessageThatNamesTheFault)
{
    const auto parsed = parse(GetParam().arguments);
    ASSERT_TRUE(std::holds_alternative<ArgumentError>(parsed));
    EXPECT_EQ(std::get<ArgumentError>(parsed).message, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Par, BadArguments,
    ::testing::Values(
        BadCase{{"--stakes", "3"}, "unknown argument \"--stakes\""}, BadCase{{"32"}, "unknown argument \"32\""},
        BadCase{{"--stake"}, "--stake needs a value"},
        BadCase{{"--stake", "0"}, "--stake needs a whole number of credits from 1 to 32, not \"0\""},
        BadCase{{"--stake", "33"}, "--stake needs a whole number of credits from 1 to 32, not \"33\""},
        BadCase{{"--stake", "-1"}, "--stake needs a whole number of credits from 1 to 32, not \"-1\""},
        BadCase{{"--stake", "4x"}, "--stake needs a whole number of credits from 1 to 32, not \"4x\""},
        BadCase{{"--stake=", "4"}, "--stake needs a whole number of credits from 1 to 32, not \"\""},
        BadCase{{"--stake", "--json"}, "--stake needs a whole number of credits from 1 to 32, not \"--json\""},
        BadCase{{"--stake", "2", "--stake", "3"}, "--stake is given twice"},
        BadCase{{"--simulate", "0"}, "--simulate needs a number of hands from 1 to 1000000000000, not \"0\""},
        BadCase{{"--simulate", "1000000000001"},
                "--simulate needs a number of hands from 1 to 1000000000000, not \"1000000000001\""},
        BadCase{{"--simulate", "99999999999999999999999"},
                "--simulate needs a number of hands from 1 to 1000000000000, not \"99999999999999999999999\""},
        BadCase{{"--seed", "3"}, "--seed only applies with --simulate"},
        BadCase{{"--simulate", "9", "--seed", "1.5"},
                "--seed needs a whole number from 0 to 18446744073709551615, not \"1.5\""},
        BadCase{{"--json=yes"}, "--json takes no value"}, BadCase{{"--version=2"}, "--version takes no value"}));

} // namespace
} // namespace reelmark
