// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "par/TextReport.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace reelmark {
namespace {

TEST(TextReport, showsEachStakesFractionsWithTheirPercentages)
{
    std::ostringstream text;
    writeTextReport(text, computeExactReport(1));
    const std::string report = text.str();
    EXPECT_NE(report.find("301/216 = 139.3519 %"), std::string::npos) << report;
    EXPECT_NE(report.find("41/216 = 18.9815 %"), std::string::npos) << report;
    EXPECT_NE(report.find("Cherries Cherries ANY"), std::string::npos) << report;
    EXPECT_NE(report.find("Stake 1, line bets 1 0 0 0 0 0 0 0"), std::string::npos) << report;
}

} // namespace
} // namespace reelmark
