// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/hand/BetSpreadDisplay.h"

namespace reelmark {

void showBetSpread(GameDisplay &display, const Game &game)
{
    display.showCredits(game.credits());
    if (isValidStake(game.stake())) {
        const LineBets lineBets = game.lineBets();
        for (int payline = 1; payline <= PaylineCount; ++payline)
            display.colourIndicator(payline, lineBets[static_cast<std::size_t>(payline - 1)]);
    }
    display.showCredits(game.credits());
}

} // namespace reelmark
