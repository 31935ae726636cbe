// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/hand/InputBlocker.h"

#include <QObject>

namespace reelmark {

// Blocks input with an application-wide event filter: while blocking, every
// mouse, key, wheel, touch and shortcut event, and every request to close a
// window, is swallowed before any window sees it. Block only while no message
// box needs the player's answer. An assistive tool's press (AT-SPI's Press)
// is no event but a call of the accessibility bus, which the bus's reads
// share: it passes, a disabled button refuses it, and a menu command drops
// it while isBlocking() says so.
class QtInputBlocker final : public QObject, public InputBlocker {
public:
    explicit QtInputBlocker(QObject *parent = nullptr);
    ~QtInputBlocker() override;

    void block() override;
    // Handles the pending events once with the filter still in place, so
    // input queued during the hand is dropped instead of replayed.
    void discardBlockedAndUnblock() override;

    // From block() until what waited has been handled: a command that reaches
    // the window inside discardBlockedAndUnblock() was asked for in the hand.
    bool isBlocking() const { return m_blocking; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool m_blocking = false;
};

} // namespace reelmark
