// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>

class QWidget;

namespace reelmark {

class NoticeWidget;

// What assistive tools are told of the changes a player did not ask for with
// the focus: a stake placed, New Game, a hand's result. Each is told once,
// when it is final, with the credits the player then holds.
class GameNotices {
public:
    // The notices come from a widget of their own in `window`, which owns it.
    explicit GameNotices(QWidget *window);

    void stakePlaced(std::int16_t stake, std::int16_t credits);
    // New Game, chosen while the win sound of a hand that paid `soundingPayout`
    // plays (none at any other time). The hand it replaces, whose result is
    // not yet told, is told first, with the credits the hand left, in the
    // same notice: a screen reader reads a notice's name when it gets to it,
    // and of two shown at once Orca says the second only.
    void newGame(std::optional<std::int16_t> soundingPayout, std::int16_t creditsLeftByHand, std::int16_t freshCredits);
    // A hand has ended; told unless New Game during its win sound told it.
    void handEnded(std::int16_t payout, std::int16_t credits);

private:
    NoticeWidget *m_notice;
    // New Game during the win sound told the hand's result: its end does not.
    bool m_handToldEarly = false;
};

} // namespace reelmark
