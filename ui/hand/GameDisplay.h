// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/SymbolId.h"

#include <cstdint>

namespace reelmark {

enum class GameButton { Bet1, BetMax, Spin };

// The main window's display operations. Each one is on the screen before it
// returns (painted at once, also while a hand holds the thread).
class GameDisplay {
public:
    virtual ~GameDisplay() = default;

    virtual void showCredits(std::int16_t credits) = 0;   // LblTotCred
    virtual void showBet(std::int16_t bet) = 0;           // lblcrebet
    virtual void showSpinCount(std::int16_t spins) = 0;   // lblcount
    virtual void showWinnings(std::int16_t winnings) = 0; // lblwinhand's text
    virtual void setWinningsVisible(bool visible) = 0;    // lblwinhand, then lblyourwin
    // The indicator of payline 1 to 8 takes the colour of its line bet of 0 to 4.
    virtual void colourIndicator(int payline, std::int16_t lineBet) = 0;
    virtual void showSymbol(int cell, SymbolId symbol) = 0; // cell 1 to 9 takes the picture of Img<symbol>
    // Cell 1 to 9 shows no symbol, as before the first hand.
    virtual void blankCell(int cell) = 0;
    virtual void setButton(GameButton button, bool enabled) = 0;

    // Cell 1 to 9 has come to rest on its final symbol (it already shows it).
    // Called once per cell and hand, so that what names the cell for
    // assistive tools changes with the outcome, not with every frame.
    virtual void cellAtRest(int cell, SymbolId symbol) = 0;
    // The hand is over: its buttons are set and its win sound, if any, has
    // ended. The player learns the payout and the new credits here, once,
    // unless New Game during the win sound told them already.
    virtual void handEnded(std::int16_t payout) = 0;
};

} // namespace reelmark
