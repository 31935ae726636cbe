// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/ControlAvailability.h"
#include "game/GameState.h"
#include "game/Paylines.h"

#include <cstdint>

namespace reelmark {

// The game's rules acting on the one GameState and ControlAvailability that the
// main window owns. No operation shows anything: each returns a plain value and
// the caller refreshes its displays. Call an operation only while the
// availability allows it (a bet only while Bet1/BetMax, StartSpin only while
// Spin is true); FinishSpin only after StartSpin.
struct Game {
    GameState state;
    ControlAvailability availability;

    // "Bet 1". False when the player is out of money: then only Bet1 becomes
    // false and the caller shows "You Are Out Of Money".
    bool PlaceBetOne();

    // "Bet Max": a stake of 32 (available only while CreBet is 0).
    void PlaceBetMax();

    // Counts the spin and makes all three buttons unavailable. With no new
    // stake, takes LastBet again (spread by BetShow) and returns true.
    bool StartSpin();

    // Credits a Payout of 0 to MaxPayout and sets the stake and availability
    // for the next hand.
    void FinishSpin(std::int16_t Payout);

    // A fresh game of 200 credits. Line bets, grid and random source stay.
    void NewGame();

    // The counters the window shows, by what they hold.
    std::int16_t credits() const { return state.TotCred; }
    std::int16_t stake() const { return state.CreBet; }
    std::int16_t spinCount() const { return state.SpinCount; }
    LineBets lineBets() const;

private:
    // Spreads a stake of 1 to 32 over the eight line bets, dealing the credits
    // one at a time to paylines 1..8 and round again; at 32 "Bet 1" becomes
    // unavailable. Any other stake changes nothing. Winnings is TotCred and is
    // only read by the credits display around the spread. Callers outside the
    // rules place a stake instead; the test kit runs it alone through
    // GameTestPeer to check the spread stake by stake.
    void BetShow(std::int16_t &Bet, std::int16_t &Line1Bet, std::int16_t &Line2Bet, std::int16_t &Line3Bet,
                 std::int16_t &Line4Bet, std::int16_t &Line5Bet, std::int16_t &Line6bet, std::int16_t &Line7Bet,
                 std::int16_t &Line8Bet, std::int16_t &Winnings);
    void spreadStake();

    friend struct GameTestPeer;
};

// A meter that would pass CounterLimit stops there.
std::int16_t addToCounter(std::int16_t counter, int amount);

} // namespace reelmark
