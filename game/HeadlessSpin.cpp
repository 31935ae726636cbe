// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/HeadlessSpin.h"

#include "game/DrawSymbol.h"
#include "game/PayRules.h"

namespace reelmark {

SpinResult HeadlessSpin(Game &game, RandomSource &random)
{
    SpinResult result;
    game.StartSpin();
    for (auto &cell : result.Cells)
        cell = DrawSymbol(random);
    result.Payout = EvaluatePayout(result.Cells, game.lineBets());
    game.FinishSpin(result.Payout);
    return result;
}

} // namespace reelmark
