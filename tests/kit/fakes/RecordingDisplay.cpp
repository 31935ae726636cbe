// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/kit/fakes/RecordingDisplay.h"

#include "game/LineBetColour.h"

#include <cstdio>
#include <string>

namespace reelmark::test {

namespace {
// Turns painted changes into log entries and keeps credits, winnings, cells and buttons as state
// beside them, while the bet, spin count and indicator colours go to the log alone. State is set
// before the entry is written, and onSymbol runs last, so its callback sees both. Resting cells
// and ended hands are stored with the log's size, which places them among the entries.
const char *buttonName(GameButton button)
{
    switch (button) {
    case GameButton::Bet1: return "Bet1";
    case GameButton::BetMax: return "BetMax";
    case GameButton::Spin: return "Spin";
    }
    return "?";
}
} // namespace

void RecordingDisplay::showCredits(std::int16_t value)
{
    credits = value;
    m_record("display.credits " + std::to_string(value));
}

void RecordingDisplay::showBet(std::int16_t bet)
{
    m_record("display.bet " + std::to_string(bet));
}

void RecordingDisplay::showSpinCount(std::int16_t spins)
{
    m_record("display.spins " + std::to_string(spins));
}

void RecordingDisplay::showWinnings(std::int16_t value)
{
    winnings = value;
    m_record("display.winnings " + std::to_string(value));
}

void RecordingDisplay::setWinningsVisible(bool visible)
{
    winningsVisible = visible;
    m_record(std::string("display.winningsVisible ") + (visible ? "yes" : "no"));
}

void RecordingDisplay::colourIndicator(int payline, std::int16_t lineBet)
{
    char colour[8];
    // Six hex digits, the # and the terminating zero fill the 8 bytes exactly; a longer value
    // would be cut short.
    std::snprintf(colour, sizeof colour, "#%06X", static_cast<unsigned>(LineBetColour(lineBet).hex()));
    m_record("display.indicator " + std::to_string(payline) + " " + colour);
}

void RecordingDisplay::showSymbol(int cell, SymbolId symbol)
{
    // Cells count from 1, so cell 1 is index 0. Cell 0 gives -1, which becomes a huge size_t, and
    // at() throws before anything is logged.
    cells.at(static_cast<std::size_t>(cell - 1)) = symbolNumber(symbol);
    m_record("display.cell " + std::to_string(cell) + " " + std::string(symbolName(symbol)));
    if (onSymbol)
        onSymbol(cell);
}

void RecordingDisplay::blankCell(int cell)
{
    cells.at(static_cast<std::size_t>(cell - 1)) = 0;
    m_record("display.cell " + std::to_string(cell) + " blank");
    if (onSymbol)
        onSymbol(cell);
}

void RecordingDisplay::setButton(GameButton button, bool enabled)
{
    buttons[button] = enabled;
    m_record(std::string("display.button ") + buttonName(button) + (enabled ? " on" : " off"));
}

void RecordingDisplay::cellAtRest(int cell, SymbolId symbol)
{
    // A size of 5 means entries 0 to 4 came before this call; without a log it is 0.
    cellsAtRest.push_back({m_record.size(), cell, symbol});
}

void RecordingDisplay::handEnded(std::int16_t payout)
{
    handEnds.push_back({m_record.size(), payout, credits});
}

} // namespace reelmark::test
