// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "par/JsonReport.h"

#include <gtest/gtest.h>

namespace reelmark {
namespace {

TEST(JsonReport, parsesBackToTheExactCountsOfTheStake)
{
    const ExactReport report = computeExactReport(5);
    const auto json = nlohmann::json::parse(jsonReport(report).dump());

    EXPECT_EQ(json.at("grids").get<std::uint64_t>(), GridCount);
    ASSERT_EQ(json.at("stakes").size(), 1U);
    const auto &stake = json.at("stakes").at(0);
    const StakeFigures &figures = report.stakes.front();
    EXPECT_EQ(stake.at("stake").get<int>(), 5);
    EXPECT_EQ(stake.at("line_bets"), nlohmann::json({1, 1, 1, 1, 1, 0, 0, 0}));
    EXPECT_EQ(stake.at("total_staked").get<std::uint64_t>(), 5 * GridCount);
    EXPECT_EQ(stake.at("total_paid").get<std::uint64_t>(), figures.totalPaid);
    EXPECT_EQ(stake.at("return_to_player").at("numerator").get<std::uint64_t>(), 301U);
    EXPECT_EQ(stake.at("return_to_player").at("denominator").get<std::uint64_t>(), 216U);
    EXPECT_EQ(stake.at("hits").get<std::uint64_t>(), figures.hits);
    EXPECT_EQ(stake.at("max_payout").get<int>(), 5 * 100);

    const auto &detail = json.at("detail");
    EXPECT_EQ(detail.at("stake").get<int>(), 5);
    std::uint64_t distributed = 0;
    for (const auto &entry : detail.at("payout_distribution"))
        distributed += entry.at("grids").get<std::uint64_t>();
    EXPECT_EQ(distributed, GridCount);
    ASSERT_EQ(detail.at("paylines").size(), 8U);
    const auto &payline6 = detail.at("paylines").at(5);
    EXPECT_EQ(payline6.at("cells"), nlohmann::json({7, 1, 4}));
    EXPECT_EQ(payline6.at("line_bet").get<int>(), 0);
    EXPECT_EQ(payline6.at("combinations").at(0).at("combination").get<std::string>(), "Flag Flag Flag");
}

} // namespace
} // namespace reelmark
