// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The player's clicks and keys during a hand, held back by QtInputBlocker and
// let through by QtEventPump once the win sound plays, on a window of the
// test's own and a hand on fakes.

#include "tests/kit/fakes/CallLog.h"
#include "tests/kit/fakes/FakeClock.h"
#include "tests/kit/fakes/FakeRandom.h"
#include "tests/kit/fakes/FakeWinSound.h"
#include "tests/kit/fakes/RecordingDisplay.h"

#include "game/Game.h"
#include "ui/hand/SpinSequence.h"
#include "ui/platform/QtEventPump.h"
#include "ui/platform/QtInputBlocker.h"

#include <QAction>
#include <QCloseEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

namespace reelmark::test {
namespace {

// A window with a button and a menu command with a shortcut, as the game's
// window has them, counting what reaches them.
struct GameLikeWindow {
    QMainWindow window;
    QPushButton *button = nullptr;
    QAction *newGame = nullptr;

    GameLikeWindow()
    {
        auto *central = new QWidget(&window);
        auto *layout = new QVBoxLayout(central);
        button = new QPushButton(QStringLiteral("Spin"), central);
        layout->addWidget(button);
        window.setCentralWidget(central);
        newGame = window.menuBar()->addMenu(QStringLiteral("File"))->addAction(QStringLiteral("New Game"));
        newGame->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
        window.resize(200, 120);
        window.show();
        window.activateWindow();
    }

    QPoint buttonCentre() const { return button->rect().center(); }
};

enum class InputWay { PostedClick, WidgetClick, WindowSystemClick, Shortcut, CloseRequest };

void makeInput(GameLikeWindow &w, InputWay way)
{
    switch (way) {
    case InputWay::PostedClick: {
        const QPointF local = w.buttonCentre();
        const QPointF global = w.button->mapToGlobal(local);
        QCoreApplication::postEvent(w.button, new QMouseEvent(QEvent::MouseButtonPress, local, global, Qt::LeftButton,
                                                              Qt::LeftButton, Qt::NoModifier));
        QCoreApplication::postEvent(w.button, new QMouseEvent(QEvent::MouseButtonRelease, local, global, Qt::LeftButton,
                                                              Qt::NoButton, Qt::NoModifier));
        break;
    }
    case InputWay::WidgetClick: QTest::mouseClick(w.button, Qt::LeftButton, Qt::NoModifier, w.buttonCentre()); break;
    case InputWay::WindowSystemClick:
        QTest::mouseClick(w.window.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          w.button->mapTo(&w.window, w.buttonCentre()));
        break;
    case InputWay::Shortcut: QTest::keyClick(&w.window, Qt::Key_N, Qt::ControlModifier); break;
    case InputWay::CloseRequest:
        // As the window system asks when the close box is clicked.
        QCoreApplication::postEvent(w.window.windowHandle(), new QCloseEvent);
        break;
    }
}

// How many of the inputs took effect: clicks, commands, a closed window.
int reached(const GameLikeWindow &w, const QSignalSpy &clicks, const QSignalSpy &commands)
{
    return static_cast<int>(clicks.count() + commands.count()) + (w.window.isVisible() ? 0 : 1);
}

} // namespace
} // namespace reelmark::test

Q_DECLARE_METATYPE(reelmark::test::InputWay)

namespace reelmark::test {

class QtInputBlockerTest : public QObject {
    Q_OBJECT

private slots:
    void inputWhileBlockedNeverReachesTheWindow_data();
    void inputWhileBlockedNeverReachesTheWindow();
    void unblockingDoesNotReplayWhatQueuedUp();
    void eventPumpHandlesWhatIsPending();
    void clicksAndShortcutsDuringTheAnimationStartNothingAfterIt();
    void windowAnswersWhileTheWinSoundPlays();
};

void QtInputBlockerTest::inputWhileBlockedNeverReachesTheWindow_data()
{
    QTest::addColumn<InputWay>("way");
    QTest::addColumn<bool>("blocked");
    const std::pair<const char *, InputWay> ways[] = {
        {"posted click", InputWay::PostedClick},
        {"click on the widget", InputWay::WidgetClick},
        {"click through the window system", InputWay::WindowSystemClick},
        {"menu shortcut", InputWay::Shortcut},
        {"request to close the window", InputWay::CloseRequest},
    };
    for (const auto &[name, way] : ways) {
        QTest::addRow("%s, blocked", name) << way << true;
        QTest::addRow("%s, not blocked", name) << way << false;
    }
}

void QtInputBlockerTest::inputWhileBlockedNeverReachesTheWindow()
{
    QFETCH(InputWay, way);
    QFETCH(bool, blocked);
    GameLikeWindow w;
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    QSignalSpy clicks(w.button, &QPushButton::clicked);
    QSignalSpy commands(w.newGame, &QAction::triggered);
    QtInputBlocker blocker;

    if (blocked)
        blocker.block();
    makeInput(w, way);
    if (blocked)
        blocker.discardBlockedAndUnblock();
    QCoreApplication::processEvents();

    QCOMPARE(reached(w, clicks, commands), blocked ? 0 : 1);
    QVERIFY(!blocker.isBlocking());
}

void QtInputBlockerTest::unblockingDoesNotReplayWhatQueuedUp()
{
    GameLikeWindow w;
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    QSignalSpy clicks(w.button, &QPushButton::clicked);
    QtInputBlocker blocker;

    blocker.block();
    makeInput(w, InputWay::PostedClick);
    makeInput(w, InputWay::PostedClick);
    blocker.discardBlockedAndUnblock();
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    QCOMPARE(clicks.count(), 0);

    makeInput(w, InputWay::PostedClick);
    QCoreApplication::processEvents();
    QCOMPARE(clicks.count(), 1);
}

void QtInputBlockerTest::eventPumpHandlesWhatIsPending()
{
    bool ran = false;
    QTimer::singleShot(0, [&] { ran = true; });
    QtEventPump pump;
    pump.processPendingEvents();
    QVERIFY(ran);
}

// A hand on fakes that draws nine Flags every time (every hand wins), with
// the real input blocker, next to a window the player can click.
struct WinningHandRig {
    CallLog log;
    Game game;
    RecordingDisplay display{log};
    ScriptedRandom random{[](int) { return 0.0; }, logDraws(log)};
    FakeWinSound sound{log};
    FakeClock clock{log};
    QtInputBlocker blocker;
    SpinSequence sequence{{game, display, random, sound, clock, blocker}, [] { return false; }, "win.wav"};
};

// A hand with the real input blocker: the player clicks "Spin" and presses
// Ctrl+N in the middle of the animation. Nothing of it may take effect, then
// or after the hand.
void QtInputBlockerTest::clicksAndShortcutsDuringTheAnimationStartNothingAfterIt()
{
    GameLikeWindow w;
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    WinningHandRig hand;
    Game &game = hand.game;
    QtInputBlocker &blocker = hand.blocker;
    SpinSequence &sequence = hand.sequence;
    QObject::connect(w.button, &QPushButton::clicked, [&] { sequence.playHand(); });
    QSignalSpy commands(w.newGame, &QAction::triggered);
    hand.clock.duringSleep = [&](int sleep) {
        if (sleep == 60) {
            // QTest hands its clicks and keys over at once; the posted click
            // stays queued until the hand ends.
            makeInput(w, InputWay::WindowSystemClick);
            makeInput(w, InputWay::Shortcut);
            makeInput(w, InputWay::PostedClick);
        }
    };
    game.PlaceBetMax();

    w.button->click();
    QVERIFY(!blocker.isBlocking());
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();

    QCOMPARE(countOf(hand.log, "sound.load"), 1u);
    QCOMPARE(game.state.SpinCount, 1);
    QCOMPARE(commands.count(), 0);
}

// Once the win sound plays the blocker has let go: the pump hands the
// player's menu command to the window while the hand waits.
void QtInputBlockerTest::windowAnswersWhileTheWinSoundPlays()
{
    GameLikeWindow w;
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    WinningHandRig hand;
    Game &game = hand.game;
    FakeWinSound &sound = hand.sound;
    SpinSequence &sequence = hand.sequence;
    QtEventPump pump;
    QSignalSpy clicks(w.button, &QPushButton::clicked);
    QSignalSpy commands(w.newGame, &QAction::triggered);
    int reachedDuringSound = -1;
    sound.duringPlay = [&] {
        makeInput(w, InputWay::PostedClick);
        makeInput(w, InputWay::Shortcut);
        pump.processPendingEvents();
        reachedDuringSound = reached(w, clicks, commands);
    };
    game.PlaceBetMax();

    sequence.playHand();

    QCOMPARE(countOf(hand.log, "sound.play"), 1u);
    QCOMPARE(reachedDuringSound, 2);
}

} // namespace reelmark::test

QTEST_MAIN(reelmark::test::QtInputBlockerTest)
#include "QtInputBlockerTest.moc"
