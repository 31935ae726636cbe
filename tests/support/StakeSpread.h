// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/Game.h"

namespace reelmark {

// Reaches the game's BetShow, which only the rules call.
struct GameTestPeer {
    // BetShow on the game's own stake, line bets and credits, as the game calls it.
    static void runBetShow(Game &game)
    {
        auto &s = game.state;
        game.BetShow(s.CreBet, s.Line1Bet, s.Line2Bet, s.Line3Bet, s.Line4Bet, s.Line5Bet, s.Line6Bet, s.Line7Bet,
                     s.Line8Bet, s.TotCred);
    }
};

inline void runBetShow(Game &game)
{
    GameTestPeer::runBetShow(game);
}

// The line bets BetShow writes for a stake, in a game with that stake built.
inline LineBets spreadOf(std::int16_t stake)
{
    Game game;
    game.state.CreBet = stake;
    runBetShow(game);
    return game.lineBets();
}

} // namespace reelmark
