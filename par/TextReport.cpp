// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "par/TextReport.h"

#include "game/Paylines.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

namespace reelmark {

namespace {

std::string decimal(double value, int decimals)
{
    std::array<char, 64> text{};
    std::snprintf(text.data(), text.size(), "%.*f", decimals, value);
    return text.data();
}

std::string percentText(double percent)
{
    return decimal(percent, 4) + " %";
}

std::string fractionText(const Fraction &fraction)
{
    return std::to_string(fraction.numerator) + "/" + std::to_string(fraction.denominator);
}

std::string withPercent(const Fraction &fraction)
{
    return fractionText(fraction) + " = " + percentText(fraction.percent());
}

// "1 in 216" reads better than a percentage for rare outcomes.
std::string withOdds(const Fraction &fraction)
{
    if (fraction.numerator == 0)
        return "0";
    const bool whole = fraction.denominator % fraction.numerator == 0;
    return fractionText(fraction) + " = 1 in " + decimal(1.0 / fraction.value(), whole ? 0 : 1);
}

struct Column {
    std::string heading;
    bool alignRight = false;
};

void writeTable(std::ostream &out, const std::vector<Column> &columns,
                const std::vector<std::vector<std::string>> &rows)
{
    std::vector<std::size_t> widths;
    for (const auto &column : columns)
        widths.push_back(column.heading.size());
    for (const auto &row : rows)
        for (std::size_t i = 0; i < row.size(); ++i)
            widths[i] = std::max(widths[i], row[i].size());

    const auto writeRow = [&](const std::vector<std::string> &cells) {
        std::string line = " ";
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const std::string padding(widths[i] - cells[i].size(), ' ');
            line += "  " + (columns[i].alignRight ? padding + cells[i] : cells[i] + padding);
        }
        line.erase(line.find_last_not_of(' ') + 1);
        out << line << '\n';
    };
    std::vector<std::string> headings;
    for (const auto &column : columns)
        headings.push_back(column.heading);
    writeRow(headings);
    for (const auto &row : rows)
        writeRow(row);
}

std::string lineBetsText(const LineBets &lineBets)
{
    std::string text;
    for (const auto bet : lineBets)
        text += (text.empty() ? "" : " ") + std::to_string(bet);
    return text;
}

std::string cellsText(const Payline &payline)
{
    return std::to_string(payline.cells[0]) + " " + std::to_string(payline.cells[1]) + " " +
           std::to_string(payline.cells[2]);
}

void writeSummary(std::ostream &out, const ExactReport &report)
{
    std::vector<std::vector<std::string>> rows;
    for (const auto &stake : report.stakes)
        rows.push_back({std::to_string(stake.stake), withPercent(stake.returnToPlayer()),
                        withPercent(stake.hitFrequency()), std::to_string(stake.maxPayout()),
                        withOdds(stake.maxPayoutProbability()), decimal(stake.volatility(), 4)});
    writeTable(out,
               {{"Stake", true},
                {"Return to player"},
                {"Hit frequency"},
                {"Largest payout", true},
                {"Its probability"},
                {"Volatility", true}},
               rows);
}

void writeDistribution(std::ostream &out, const StakeFigures &stake)
{
    std::vector<std::vector<std::string>> rows;
    for (const auto &entry : stake.distribution)
        rows.push_back({std::to_string(entry.payout), std::to_string(entry.grids),
                        withPercent(Fraction::reduced(entry.grids, GridCount))});
    writeTable(out, {{"Payout", true}, {"Grids", true}, {"Probability"}}, rows);
}

void writePaylines(std::ostream &out, const ExactReport &report)
{
    std::uint64_t paidByCombinations = 0;
    for (const auto &payline : report.paylines) {
        out << "\nPayline " << payline.payline << " (cells "
            << cellsText(Paylines[static_cast<std::size_t>(payline.payline - 1)]) << "), line bet " << payline.lineBet
            << ":\n";
        std::vector<std::vector<std::string>> rows;
        for (const auto &combination : payline.combinations) {
            paidByCombinations += combination.grids * static_cast<std::uint64_t>(combination.pays);
            rows.push_back({lineWinName(combination.win), std::to_string(combination.pays),
                            std::to_string(combination.grids), withOdds(combination.probability),
                            withPercent(combination.contribution)});
        }
        writeTable(out, {{"Combination"}, {"Pays", true}, {"Grids", true}, {"Probability"}, {"Adds to the return"}},
                   rows);
    }
    out << "\nAll combinations on all paylines add up to a return of "
        << withPercent(Fraction::reduced(paidByCombinations, report.detailed().totalStaked())) << ".\n";
}

} // namespace

void writeTextReport(std::ostream &out, const ExactReport &report)
{
    out << "Reelmark pay table: exact figures over all " << GridCount
        << " grids (6^9), every symbol equally likely in every cell.\n"
        << "Return to player is credits paid per credit staked; volatility is the standard deviation\n"
        << "of one hand's payout per credit staked.\n\n";
    writeSummary(out, report);

    const StakeFigures &detailed = report.detailed();
    out << "\nStake " << detailed.stake << ", line bets " << lineBetsText(detailed.lineBets) << "\n\n"
        << "Distribution of payouts:\n";
    writeDistribution(out, detailed);
    out << "\nWinning combinations per payline (\"Pays\" is in credits at this stake):\n";
    writePaylines(out, report);
}

void writeTextReport(std::ostream &out, const SimulationReport &report)
{
    const SimulationTally &tally = report.tally;
    const auto intervalText = [](const Interval &interval) {
        return percentText(100 * interval.low) + " to " + percentText(100 * interval.high);
    };
    const auto verdict = [](const Interval &interval, const Fraction &exact) {
        return interval.contains(exact.value()) ? std::string("yes") : std::string("NO");
    };
    out << "Simulation: " << tally.hands << " hands at a stake of " << tally.stake << ", seed " << report.seed << ".\n"
        << "The credits ran out " << tally.newGames << " times; each time a New Game gave 200 fresh ones.\n\n";
    const Interval returnInterval = tally.returnInterval();
    const Interval hitInterval = tally.hitFrequencyInterval();
    writeTable(
        out, {{"Figure"}, {"Observed", true}, {"99 % confidence interval"}, {"Exact", true}, {"Exact inside"}},
        {
            {"Return to player", percentText(100 * tally.observedReturn()), intervalText(returnInterval),
             percentText(report.exact.returnToPlayer().percent()),
             verdict(returnInterval, report.exact.returnToPlayer())},
            {"Hit frequency", percentText(100 * tally.observedHitFrequency()), intervalText(hitInterval),
             percentText(report.exact.hitFrequency().percent()), verdict(hitInterval, report.exact.hitFrequency())},
        });
    out << "\nA sound random source leaves the exact figure outside its 99 % interval about one run in a\n"
           "hundred; a broken one does so again and again, ever more clearly as the hands grow.\n";
}

} // namespace reelmark
