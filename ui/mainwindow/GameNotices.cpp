// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/mainwindow/GameNotices.h"

#include "ui/controls/NoticeWidget.h"
#include "ui/mainwindow/AccessibleTexts.h"

#include <utility>

namespace reelmark {

// Turns game events into notices for screen readers, sent through one widget. A flag shared by
// newGame and handEnded keeps a hand's result from being told twice.
GameNotices::GameNotices(QWidget *window)
    : m_notice(new NoticeWidget(window))
{
}

void GameNotices::stakePlaced(std::int16_t stake, std::int16_t credits)
{
    m_notice->announce(stakeNotice(stake, credits));
}

void GameNotices::newGame(std::optional<std::int16_t> soundingPayout, std::int16_t creditsLeftByHand,
                          std::int16_t freshCredits)
{
    QString untoldHand;
    // A second New Game during the same win sound finds the flag set and announces only itself.
    if (soundingPayout && !m_handToldEarly) {
        untoldHand = handResultNotice(*soundingPayout, creditsLeftByHand) + QLatin1Char(' ');
        m_handToldEarly = true;
    }
    m_notice->announce(untoldHand + newGameNotice(freshCredits));
}

void GameNotices::handEnded(std::int16_t payout, std::int16_t credits)
{
    // Reading the flag also clears it, so the next hand's result is told again.
    if (!std::exchange(m_handToldEarly, false))
        m_notice->announce(handResultNotice(payout, credits));
}

} // namespace reelmark
