// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/art/Artwork.h"

#include <QWidget>

#include <memory>

class QPushButton;

namespace reelmark {

class ContrastSwitch;
class QtInputBlocker;

// The About window: a fixed dialog-framed window that is not modal. It shows
// no game data. "Goto Reelmark" hides it and brings `mainWindow` back; its
// close box closes it for good (the window deletes itself). A press of its
// button that comes while `hand` blocks the player's input was made during a
// hand and is dropped.
class FrmAbout final : public QWidget {
    Q_OBJECT
public:
    FrmAbout(const Artwork &artwork, QWidget *mainWindow, const QtInputBlocker &hand);
    ~FrmAbout() override;

    // The high-contrast look, or the design's.
    void setHighContrast(bool on);

signals:
    // The window was hidden by "Goto Reelmark" or closed by its close box.
    void left();

protected:
    void hideEvent(QHideEvent *event) override;

private:
    void gotoMainWindow();

    QWidget *m_mainWindow;
    const QtInputBlocker &m_hand;
    // The button's press came in a hand: its click, which follows, is dropped.
    bool m_pressedInHand = false;
    QPushButton *m_return = nullptr;
    std::unique_ptr<ContrastSwitch> m_contrast;
};

} // namespace reelmark
