// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/elements/ElementFactory.h"
#include "ui/elements/HighContrast.h"
#include "ui/mainwindow/MainWindowLayout.h"

#include <QPointer>

#include <array>
#include <optional>

class QWidget;

namespace reelmark {

class Artwork;
class FrmAbout;
class ImageControl;
class PaylineIndicators;
class SpinSequence;

// How both windows look to the player: the high-contrast look or the
// design's, the hand's motion, and the pictures drawn for the screen's pixel
// ratio. A change of look asked for during a hand waits for the hand's end:
// the hand draws frame by frame and turns the event loop while its win sound
// plays, and a window that changed colours halfway would show both looks in
// one hand. Everything it is given must outlive it.
class MainWindowLook {
public:
    MainWindowLook(QWidget &client, const BuiltElements<MainWindowElements> &built, Artwork &artwork,
                   PaylineIndicators &indicators, SpinSequence &hand);

    // Both windows in the high-contrast look, or in the design's.
    void setHighContrast(bool on);
    // The look shown now.
    bool highContrast() const { return m_highContrast; }

    // The desktop asks for fewer animations (or no longer does): the spinning
    // cells stay blank until they come to rest, from the next hand on.
    void setReducedMotion(bool reduced);

    // The About window, just opened, takes the look shown now and follows it.
    void follow(FrmAbout *about);

    // The window may now be on a screen of another pixel ratio: every box that
    // shows a symbol is drawn again at it.
    void followPixelRatio(qreal ratio);

    // The hand has ended: a look asked for during it is shown now.
    void handEnded();

private:
    void apply(bool highContrast);

    QWidget &m_client;
    Artwork &m_artwork;
    PaylineIndicators &m_indicators;
    SpinSequence &m_hand;
    ContrastSwitch m_contrast;
    std::array<ImageControl *, 2> m_arrows{};
    QPointer<FrmAbout> m_about;
    bool m_highContrast = false;
    // A look asked for during a hand, for its end.
    std::optional<bool> m_lookAfterHand;
};

} // namespace reelmark
