// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/HeadlessSpin.h"
#include "tests/ui/MainWindowFixture.h"
#include "ui/hand/AvailabilityDisplay.h"

#include <QPushButton>
#include <QTest>

namespace reelmark {

// Plays whole hands as the spin sequence ends them (bets by clicks, then the
// spin's outcome and displays) without its animation or sound.
inline void playHands(MainWindowFixture &f, int hands)
{
    for (int hand = 0; hand < hands; ++hand) {
        auto *betMax = f.element<QPushButton>("BtnBetMax");
        QTest::mouseClick(betMax->isEnabled() ? betMax : f.element<QPushButton>("BtnBet1"), Qt::LeftButton);
        Game &game = FrmMainTestPeer::game(f.window);
        const SpinResult result = HeadlessSpin(game, f.random);
        f.window.display().showSpinCount(game.state.SpinCount);
        for (int cell = 1; cell <= CellCount; ++cell) {
            f.window.display().showSymbol(cell, symbolAt(result.Cells, cell));
            f.window.display().cellAtRest(cell, symbolAt(result.Cells, cell));
        }
        f.window.display().showCredits(game.state.TotCred);
        f.window.display().showWinnings(result.Payout);
        f.window.display().setWinningsVisible(true);
        showAvailability(f.window.display(), game.availability);
        f.window.display().handEnded(result.Payout);
    }
}

} // namespace reelmark
