// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Game.h"

#include <algorithm>
#include <array>

namespace reelmark {

std::int16_t addToCounter(std::int16_t counter, int amount)
{
    return static_cast<std::int16_t>(std::min<int>(counter + amount, CounterLimit));
}

bool Game::PlaceBetOne()
{
    if (state.TotCred == 0) {
        availability.Bet1 = false;
        return false;
    }
    ++state.CreBet;
    availability.BetMax = false;
    availability.Spin = true;
    --state.TotCred;
    spreadStake();
    return true;
}

void Game::PlaceBetMax()
{
    state.CreBet = MaxStake;
    availability.Bet1 = false;
    availability.BetMax = false;
    availability.Spin = true;
    state.TotCred = static_cast<std::int16_t>(state.TotCred - state.CreBet);
    spreadStake();
}

void Game::BetShow(std::int16_t &Bet, std::int16_t &Line1Bet, std::int16_t &Line2Bet, std::int16_t &Line3Bet,
                   std::int16_t &Line4Bet, std::int16_t &Line5Bet, std::int16_t &Line6bet, std::int16_t &Line7Bet,
                   std::int16_t &Line8Bet, std::int16_t &Winnings)
{
    static_cast<void>(Winnings);
    if (!isValidStake(Bet))
        return;
    const std::array<std::int16_t *, PaylineCount> lines = {&Line1Bet, &Line2Bet, &Line3Bet, &Line4Bet,
                                                            &Line5Bet, &Line6bet, &Line7Bet, &Line8Bet};
    for (int k = 1; k <= PaylineCount; ++k)
        *lines[static_cast<std::size_t>(k - 1)] =
            static_cast<std::int16_t>(Bet >= k ? (Bet - k) / PaylineCount + 1 : 0);
    if (Bet == MaxStake)
        availability.Bet1 = false;
}

bool Game::StartSpin()
{
    state.SpinCount = addToCounter(state.SpinCount, 1);
    availability = {false, false, false};
    if (state.CreBet != 0)
        return false;
    state.CreBet = state.LastBet;
    state.TotCred = static_cast<std::int16_t>(state.TotCred - state.CreBet);
    spreadStake();
    return true;
}

void Game::FinishSpin(std::int16_t Payout)
{
    if (Payout > 0)
        state.TotCred = addToCounter(state.TotCred, Payout);
    state.LastBet = state.CreBet;
    state.CreBet = 0;
    availability.Spin = true;
    availability.Bet1 = true;
    if (state.TotCred > MaxStake)
        availability.BetMax = true;
    // At exactly MaxStake credits neither branch applies, on purpose: "Bet Max"
    // stays unavailable as StartSpin left it, yet "Spin" can take the last
    // stake again. A player on 32 credits stakes them by "Bet 1" or "Spin".
    if (state.TotCred < MaxStake) {
        availability.BetMax = false;
        availability.Spin = false;
        state.LastBet = 0;
    }
}

void Game::NewGame()
{
    state.TotCred = StartingCredits;
    state.CreBet = 0;
    state.LastBet = 0;
    state.SpinCount = 0;
    availability.Spin = false;
    availability.Bet1 = true;
    availability.BetMax = true;
}

LineBets Game::lineBets() const
{
    return {state.Line1Bet, state.Line2Bet, state.Line3Bet, state.Line4Bet,
            state.Line5Bet, state.Line6Bet, state.Line7Bet, state.Line8Bet};
}

void Game::spreadStake()
{
    BetShow(state.CreBet, state.Line1Bet, state.Line2Bet, state.Line3Bet, state.Line4Bet, state.Line5Bet,
            state.Line6Bet, state.Line7Bet, state.Line8Bet, state.TotCred);
}

} // namespace reelmark
