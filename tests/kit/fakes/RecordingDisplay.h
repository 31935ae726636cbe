// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tests/kit/fakes/CallLog.h"

#include "game/Grid.h"
#include "ui/hand/GameDisplay.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace reelmark::test {

// The main window's displays as plain state. Every painted change is logged:
// "display.credits 168", "display.bet 5", "display.spins 1",
// "display.winnings 16", "display.winningsVisible yes|no",
// "display.indicator 4 #FFFFFF", "display.cell 3 Bell", "display.cell 3 blank",
// "display.button Spin on|off".
class RecordingDisplay final : public GameDisplay {
public:
    RecordingDisplay() = default;
    explicit RecordingDisplay(CallLog &log)
        : m_record(log)
    {
    }

    void showCredits(std::int16_t credits) override;
    void showBet(std::int16_t bet) override;
    void showSpinCount(std::int16_t spins) override;
    void showWinnings(std::int16_t winnings) override;
    void setWinningsVisible(bool visible) override;
    void colourIndicator(int payline, std::int16_t lineBet) override;
    void showSymbol(int cell, SymbolId symbol) override;
    void blankCell(int cell) override;
    void setButton(GameButton button, bool enabled) override;
    void cellAtRest(int cell, SymbolId symbol) override;
    void handEnded(std::int16_t payout) override;

    // The two calls that tell assistive tools of a hand's outcome paint
    // nothing, so they stay out of the log and its order of painted changes;
    // each notes how long the log was when it came.
    struct CellRest {
        std::size_t logSize;
        int cell;
        SymbolId symbol;
    };
    struct HandEnd {
        std::size_t logSize;
        std::int16_t payout;
        std::int16_t creditsShown;
    };
    std::vector<CellRest> cellsAtRest;
    std::vector<HandEnd> handEnds;

    std::array<int, CellCount> cells{}; // symbol number per cell, 0 while empty
    std::int16_t credits = 200;
    std::int16_t winnings = 0;
    bool winningsVisible = false;
    std::map<GameButton, bool> buttons = {
        {GameButton::Bet1, true}, {GameButton::BetMax, true}, {GameButton::Spin, false}};
    // Called after every picture change, with the display as it then is.
    std::function<void(int cell)> onSymbol;

private:
    CallRecorder m_record;
};

} // namespace reelmark::test
