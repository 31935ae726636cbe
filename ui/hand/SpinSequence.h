// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/Game.h"
#include "game/Grid.h"
#include "game/RandomSource.h"
#include "sound/WinSound.h"
#include "ui/hand/GameDisplay.h"
#include "ui/hand/HandClock.h"
#include "ui/hand/InputBlocker.h"
#include "ui/hand/SpinTiming.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace reelmark {

// One hand, from the click on "Spin" to the buttons of the next hand: load the
// win sound, start the spin, animate the grid until the cells have come to
// rest one by one, pay, show the winnings, play the win sound on a win, and
// set the buttons. Every hand draws the same number of symbols in the same
// order, animation and final draws interleaved, so a given random sequence
// always gives the same final symbols. The game, the display, the random
// source, the sound, the clock and the input blocker are borrowed and must
// outlive the sequence.
class SpinSequence {
public:
    struct Collaborators {
        Game &game;
        GameDisplay &display;
        RandomSource &random;
        WinSound &winSound;
        HandClock &clock;
        InputBlocker &input;
    };

    // quitRequested tells, once the win sound has ended, whether the player
    // chose Quit meanwhile; the hand then ends without setting the buttons.
    SpinSequence(Collaborators with, std::function<bool()> quitRequested, std::string winSoundPath,
                 SpinPauses pauses = {});

    // Plays a whole hand; only while the game makes "Spin" available. A call
    // made while a hand is playing (from an event handled during the win
    // sound) does nothing.
    void playHand();

    // Fewer animations, as the desktop may ask: every cell in motion shows no
    // symbol from the hand's first frame until it comes to rest, instead of a
    // new one in every frame. The draws, the pauses, the order in which the
    // cells stop, the sound and the result stay as they are. A hand plays to
    // its end as it began; a change applies from the next hand.
    void setReducedMotion(bool reduced) { m_reducedMotion = reduced; }

    bool isPlaying() const { return m_playing; }
    // The payout of the hand whose win sound plays, the one time the window
    // takes commands inside a hand; none at any other time. The hand has been
    // credited by then.
    std::optional<std::int16_t> payoutWhileSounding() const { return m_payoutSounding; }

private:
    void showStakeTakenAgain();
    CellSymbols animate(bool stillCells);
    void showCredits();
    void setButtons(bool spin, bool bet1, bool betMax);

    Collaborators m_with;
    std::function<bool()> m_quitRequested;
    std::string m_winSoundPath;
    SpinPauses m_pauses;
    // From the click on "Spin" to the hand's end, the win sound's wait
    // included: a hand asked for meanwhile does not start.
    bool m_playing = false;
    bool m_reducedMotion = false;
    std::optional<std::int16_t> m_payoutSounding;
};

} // namespace reelmark
