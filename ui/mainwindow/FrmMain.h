// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/Game.h"
#include "game/RandomSource.h"
#include "services/MessageSink.h"
#include "sound/WinSound.h"
#include "ui/art/Artwork.h"
#include "ui/hand/GameDisplay.h"
#include "ui/hand/HandClock.h"
#include "ui/platform/FontDatabaseWarmUp.h"
#include "ui/platform/QtInputBlocker.h"

#include <QMainWindow>
#include <QPointer>

#include <cstdint>
#include <memory>
#include <string>

namespace reelmark {

class ButtonFocus;
class FrmAbout;
class GameNotices;
class MainWindowDisplay;
class MainWindowLook;
class SpinSequence;

// The game's main window: the grid, the pay table, the indicators, the
// displays, the buttons and the menu bar, built from their tables, and the
// commands they run. It owns the one Game for the life of the program and
// shows it through its display; the rules stay in Game.
class FrmMain final : public QMainWindow {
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
    // The window's display operations, each painted before it returns, also
    // while a hand holds the thread.
    GameDisplay &display();
    // The look of both windows, for the desktop's settings and the player's wish.
    MainWindowLook &look() { return *m_look; }

    // The About window while it is shown or hidden; null when none is open.
    QWidget *aboutWindow() const;

protected:
    // The title bar's close box quits, as "Quit" does.
    void closeEvent(QCloseEvent *event) override;
    // On a screen of another pixel ratio the symbols are drawn again.
    bool event(QEvent *event) override;

private:
    void buildMenus();
    void startUp();

    void onBet1Clicked();
    void onBetMaxClicked();
    void onSpinClicked();
    void newGame();
    void quit();
    void showAbout();
    void returnFromAbout();
    void handEnded(std::int16_t payout);

    // First, so that the fonts are read while everything else is built.
    FontDatabaseWarmUp m_fontWarmUp;
    RandomSource &m_random;
    WinSound &m_winSound;
    MessageSink &m_messages;
    Game m_game;
    Artwork m_artwork;

    // The one nested wait: while the win sound plays, PlayWave turns the
    // event loop, so the menu commands, the close box and the desktop's
    // settings reach the window inside the hand. (Before that the input
    // blocker holds every click and key back, and the menu commands drop an
    // assistive tool's activate.) Eight flags keep the wait
    // safe, each kept beside the state it guards:
    // - SpinSequence's m_playing (isPlaying()), from the click on "Spin" to
    //   the hand's end: a second hand does not start, New Game leaves the
    //   buttons to the hand's last step, and leaving the About window gives
    //   no disabled button's focus away;
    // - SpinSequence's m_payoutSounding (payoutWhileSounding()), while the
    //   win sound plays: New Game tells the result of the hand it replaces;
    // - GameNotices' m_handToldEarly, set by that New Game: the hand's end
    //   tells nothing more;
    // - MainWindowLook's m_lookAfterHand: a look asked for meanwhile waits
    //   for the hand's end;
    // - m_quitRequested, set by Quit: the hand then skips its last step, and
    //   the About window closed by Quit moves no focus;
    // - WavePlayer's m_busy: a load or play asked for from inside the wait
    //   returns at once;
    // - WavePlayer's m_waiting: only then has stopPlayback something to stop;
    // - WavePlayer's m_stopped, set by stopPlayback: the device's open it
    //   gave up is no failure to show.
    bool m_quitRequested = false;

    QWidget *m_client = nullptr;
    std::unique_ptr<ButtonFocus> m_focus;
    std::unique_ptr<MainWindowDisplay> m_display;
    std::unique_ptr<GameNotices> m_notices;
    QPointer<FrmAbout> m_about;
    QtInputBlocker m_inputBlocker;
    std::unique_ptr<SpinSequence> m_spinSequence;
    std::unique_ptr<MainWindowLook> m_look;
};

} // namespace reelmark
