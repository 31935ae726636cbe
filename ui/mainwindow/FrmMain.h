// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/Game.h"
#include "game/RandomSource.h"
#include "services/MessageSink.h"
#include "sound/WinSound.h"
#include "ui/art/Artwork.h"
#include "ui/elements/ElementFactory.h"
#include "ui/hand/GameDisplay.h"
#include "ui/hand/HandClock.h"
#include "ui/hand/SpinSequence.h"
#include "ui/mainwindow/MainWindowLayout.h"
#include "ui/platform/FontDatabaseWarmUp.h"
#include "ui/platform/QtInputBlocker.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <memory>
#include <optional>
#include <string>

class QAction;
class QLabel;
class QPushButton;

namespace reelmark {

class FocusRingButton;
class ContrastSwitch;
class FrmAbout;
class ImageControl;
class NoticeWidget;
class PictureBox;
class PipLabel;

// The game's main window: the grid, the pay table, the indicators, the
// displays, the buttons and the menu bar. It owns the one Game for the life of
// the program and shows it; the rules stay in Game. Every display operation is
// painted before it returns, also while a hand holds the thread.
class FrmMain final : public QMainWindow, public GameDisplay {
    Q_OBJECT
    // Lets tests put the game into situations that only many hands would reach.
    friend struct FrmMainTestPeer;

public:
    // The collaborators must outlive the window. `random` is already seeded.
    // Every hand loads the win sound from winSoundPath and is paced by
    // handClock.
    FrmMain(RandomSource &random, WinSound &winSound, MessageSink &messages, HandClock &handClock,
            std::string winSoundPath, QWidget *parent = nullptr);
    ~FrmMain() override;

    const Game &game() const { return m_game; }

    // The desktop asks for fewer animations (or no longer does): the spinning
    // cells stay blank until they come to rest, from the next hand on.
    void setReducedMotion(bool reduced);

    // The About window while it is shown or hidden; null when none is open.
    QWidget *aboutWindow() const;

    // Both windows in the high-contrast look, or in the design's. Asked for
    // during a hand, the change waits for the hand's end: the hand draws
    // frame by frame and turns the event loop while its win sound plays, and
    // a window that changed colours halfway would show both looks in one hand.
    void setHighContrast(bool on);
    // The look shown now.
    bool highContrast() const { return m_highContrast; }

    void showCredits(std::int16_t credits) override;
    void showBet(std::int16_t bet) override;
    void showSpinCount(std::int16_t spins) override;
    void showWinnings(std::int16_t winnings) override;
    void setWinningsVisible(bool visible) override;
    void colourIndicator(int payline, std::int16_t lineBet) override;
    void showSymbol(int cell, SymbolId symbol) override;
    void blankCell(int cell) override;
    void setButton(GameButton button, bool enabled) override;
    void cellAtRest(int cell, SymbolId symbol) override;
    void handEnded(std::int16_t payout) override;

protected:
    // The title bar's close box quits, as "Quit" does.
    void closeEvent(QCloseEvent *event) override;
    // On a screen of another pixel ratio the symbols are drawn again.
    bool event(QEvent *event) override;

private:
    void drawSymbolsAtTheScreensRatio();
    void applyLook(bool highContrast);
    void paintIndicator(std::size_t index);
    void takeElements(const BuiltElements<MainWindowElements> &built);
    void buildMenus();
    void startUp();

    void onBet1Clicked();
    void onBetMaxClicked();
    void onSpinClicked();
    void newGame();
    void quit();
    void showAbout();

    // A display: its label, and the caption assistive tools read before its value.
    struct NumberDisplay {
        QLabel *label = nullptr;
        QString caption;
    };
    void showNumber(const NumberDisplay &display, std::int16_t value);

    // A button that had the focus when it was disabled gets it back when the
    // operation that disabled it ends; when it is still disabled, the first
    // enabled one of "Spin", "Bet 1", "Bet Max" takes it.
    void restoreButtonFocus();
    FocusRingButton *firstEnabledButton() const;
    // Closing or leaving the About window gives the focus back to where it was
    // in this window.
    void returnFromAbout();
    void noteFocus(QWidget *now);

    // First, so that the fonts are read while everything else is built.
    FontDatabaseWarmUp m_fontWarmUp;
    RandomSource &m_random;
    WinSound &m_winSound;
    MessageSink &m_messages;
    Game m_game;
    Artwork m_artwork;

    // The one nested wait: while the win sound plays, PlayWave turns the event
    // loop, so the menu commands and the close box run inside the hand. Four
    // flags keep that safe, each beside the state it guards:
    // - the spin sequence's isPlaying(), from the click on "Spin" to the hand's
    //   buttons: a second hand does not start, and New Game leaves the buttons
    //   to the hand's last step;
    // - m_quitRequested, set by Quit: the hand then skips its last step;
    // - the wave player's busy and waiting flags: a load or play asked for from
    //   inside the wait returns at once, and stopPlayback ends the wait.
    bool m_quitRequested = false;

    QWidget *m_client = nullptr;
    std::array<PictureBox *, 9> m_cells{};
    std::array<PictureBox *, SymbolCount> m_symbolSources{};
    std::array<PipLabel *, PaylineCount> m_indicators{};
    // The line bet each indicator shows; none while it keeps its colour from the start.
    std::array<std::optional<std::int16_t>, PaylineCount> m_lineBetsShown{};
    std::array<ImageControl *, 2> m_arrows{};
    // What names cells and indicators besides their symbol or stake: "Cell 7, top left", "Payline 1, middle row".
    std::array<QString, 9> m_cellPlaces;
    std::array<QString, PaylineCount> m_paylineNames;
    NumberDisplay m_credits;
    NumberDisplay m_bet;
    NumberDisplay m_spins;
    NumberDisplay m_winnings;
    QLabel *m_winningsCaption = nullptr;
    FocusRingButton *m_bet1 = nullptr;
    FocusRingButton *m_betMax = nullptr;
    FocusRingButton *m_spin = nullptr;
    QPointer<FrmAbout> m_about;
    NoticeWidget *m_notice = nullptr;
    // New Game during the win sound told the hand's result: its end does not.
    bool m_handToldEarly = false;
    QPointer<FocusRingButton> m_focusToRestore;
    // The last widget of this window that had the focus, menu bar aside.
    QPointer<QWidget> m_lastFocus;
    QMetaObject::Connection m_focusWatch;
    QPointer<QWidget> m_focusBeforeAbout;

    bool m_highContrast = false;
    // A look asked for during a hand, for its end.
    std::optional<bool> m_lookAfterHand;
    std::unique_ptr<ContrastSwitch> m_contrast;

    QtInputBlocker m_inputBlocker;
    SpinSequence m_spinSequence;
};

} // namespace reelmark
