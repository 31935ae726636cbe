// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "par/JsonReport.h"

#include "game/Paylines.h"

namespace reelmark {

namespace {

using Json = nlohmann::ordered_json;

Json fractionJson(const Fraction &fraction)
{
    return {{"numerator", fraction.numerator}, {"denominator", fraction.denominator}, {"value", fraction.value()}};
}

Json intervalJson(const Interval &interval)
{
    return {{"low", interval.low}, {"high", interval.high}};
}

Json lineBetsJson(const LineBets &lineBets)
{
    Json bets = Json::array();
    for (const auto bet : lineBets)
        bets.push_back(bet);
    return bets;
}

Json stakeJson(const StakeFigures &stake)
{
    return {
        {"stake", stake.stake},
        {"line_bets", lineBetsJson(stake.lineBets)},
        {"total_staked", stake.totalStaked()},
        {"total_paid", stake.totalPaid},
        {"payout_square_sum", stake.payoutSquareSum},
        {"return_to_player", fractionJson(stake.returnToPlayer())},
        {"hits", stake.hits},
        {"hit_frequency", fractionJson(stake.hitFrequency())},
        {"max_payout", stake.maxPayout()},
        {"max_payout_grids", stake.maxPayoutGrids()},
        {"max_payout_probability", fractionJson(stake.maxPayoutProbability())},
        {"volatility", stake.volatility()},
    };
}

Json distributionJson(const StakeFigures &stake)
{
    Json distribution = Json::array();
    for (const auto &entry : stake.distribution)
        distribution.push_back({{"payout", entry.payout},
                                {"grids", entry.grids},
                                {"probability", fractionJson(Fraction::reduced(entry.grids, GridCount))}});
    return distribution;
}

Json paylinesJson(const std::vector<PaylineFigures> &paylines)
{
    Json result = Json::array();
    for (const auto &payline : paylines) {
        Json combinations = Json::array();
        for (const auto &combination : payline.combinations)
            combinations.push_back({{"combination", lineWinName(combination.win)},
                                    {"multiplier", lineWinMultiplier(combination.win)},
                                    {"pays", combination.pays},
                                    {"grids", combination.grids},
                                    {"probability", fractionJson(combination.probability)},
                                    {"contribution", fractionJson(combination.contribution)}});
        const auto &cells = Paylines[static_cast<std::size_t>(payline.payline - 1)].cells;
        result.push_back({{"payline", payline.payline},
                          {"cells", {cells[0], cells[1], cells[2]}},
                          {"line_bet", payline.lineBet},
                          {"combinations", combinations}});
    }
    return result;
}

} // namespace

Json jsonReport(const ExactReport &report)
{
    Json stakes = Json::array();
    for (const auto &stake : report.stakes)
        stakes.push_back(stakeJson(stake));
    return {
        {"grids", GridCount},
        {"stakes", stakes},
        {"detail",
         {{"stake", report.detailedStake},
          {"payout_distribution", distributionJson(report.detailed())},
          {"paylines", paylinesJson(report.paylines)}}},
    };
}

Json jsonReport(const SimulationReport &report)
{
    const SimulationTally &tally = report.tally;
    return {
        {"grids", GridCount},
        {"simulation",
         {{"stake", tally.stake},
          {"hands", tally.hands},
          {"seed", report.seed},
          {"confidence", Confidence},
          {"total_paid", tally.totalPaid},
          {"payout_square_sum", tally.payoutSquareSum},
          {"hits", tally.hits},
          {"new_games", tally.newGames},
          {"observed_return", tally.observedReturn()},
          {"return_interval", intervalJson(tally.returnInterval())},
          {"exact_return", fractionJson(report.exact.returnToPlayer())},
          {"observed_hit_frequency", tally.observedHitFrequency()},
          {"hit_frequency_interval", intervalJson(tally.hitFrequencyInterval())},
          {"exact_hit_frequency", fractionJson(report.exact.hitFrequency())}}},
    };
}

} // namespace reelmark
