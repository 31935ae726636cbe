// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Hands played in the main window on fakes and on the real WavePlayer: what
// each picture, press and menu command does during the animation and the win
// sound (FrmMain with MainWindowDisplay and the spin sequence).

#include "tests/kit/fixtures/WindowWithFakes.h"

#include "game/PayRules.h"
#include "sound/RiffFileReader.h"
#include "sound/SilentWinSound.h"
#include "sound/WavePlayer.h"
#include "tests/kit/fakes/CallLog.h"
#include "tests/kit/fakes/FakeClock.h"
#include "tests/kit/fakes/FakeRandom.h"
#include "tests/kit/fakes/FakeWaveOutDevice.h"
#include "tests/kit/fakes/RecordingMessageSink.h"
#include "ui/mainwindow/FrmMain.h"
#include "ui/mainwindow/MainWindowLook.h"
#include "ui/platform/QtEventPump.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QBackingStore>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <fstream>
#include <iterator>

namespace reelmark::test {
namespace {

// Nine Flags at any stake: every hand wins.
double allFlags(int)
{
    return valueOf(SymbolId::Flag);
}

// Draws cycling through four symbols: a hand after "Bet Max" stops on
// Firecracker, Target, Bell / Globe, Globe, Bell / Target, Firecracker,
// Firecracker (cells 1 to 9), which pays nothing.
double noFlagsNoCherries(int draw)
{
    constexpr std::array<SymbolId, 4> symbols = {SymbolId::Target, SymbolId::Globe, SymbolId::Bell,
                                                 SymbolId::Firecracker};
    return valueOf(symbols[static_cast<std::size_t>(draw % 4)]);
}

// The game's window on fakes, its draws logged.
struct HandWindow : WindowWithFakes {
    explicit HandWindow(ScriptedRandom::Script script)
        : WindowWithFakes(std::move(script), Draws::Logged)
    {
    }

    QString text(const char *label) const { return element<QLabel>(label)->text(); }
    bool enabled(const char *button) const { return element<QPushButton>(button)->isEnabled(); }
    void choose(const char *command) const { element<QAction>(command)->trigger(); }

    void click(const char *button) const
    {
        QPushButton *target = element<QPushButton>(button);
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          target->mapTo(&window, target->rect().center()));
    }

    // The window as it stands in its backing store: what the screen shows.
    QImage onScreen() const
    {
        const auto *image = dynamic_cast<const QImage *>(window.backingStore()->paintDevice());
        return image != nullptr ? image->copy() : QImage();
    }

    // A widget as the screen shows it.
    QImage shownOf(const QImage &screen, QWidget *widget) const
    {
        const qreal ratio = screen.devicePixelRatio();
        const QRect place(widget->mapTo(&window, QPoint(0, 0)) * ratio, widget->size() * ratio);
        return screen.copy(place).convertToFormat(QImage::Format_RGB32);
    }

    // Whether the screen shows a widget as it now stands.
    bool onScreenAsItStands(const QImage &screen, QWidget *widget) const
    {
        const QImage now = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRect place(widget->mapTo(&window, QPoint(0, 0)) * now.devicePixelRatio(), now.size());
        return screen.copy(place).convertToFormat(QImage::Format_RGB32) == now;
    }

    std::vector<QWidget *> cells() const
    {
        std::vector<QWidget *> found{element("pic1")};
        for (int cell = 2; cell <= CellCount; ++cell)
            found.push_back(element(qPrintable(QStringLiteral("Pic%1").arg(cell))));
        return found;
    }
};

// The game's window with the real WavePlayer, reading the sound file from
// disk and playing it on a fake output device that finishes when told.
struct SoundWindow {
    // Muted, the window is given the silence that the game chooses for --mute.
    explicit SoundWindow(const std::string &winSoundPath, bool muted = false)
        : window(random, muted ? static_cast<WinSound &>(silence) : player, messages, clock, winSoundPath)
    {
        // Each box as the player met it: with what the spin display showed then.
        messages.onMessage = [this] {
            spinDisplayAtMessages << window.findChild<QLabel *>(QStringLiteral("lblcount"))->text();
        };
        window.show();
    }

    CallLog log;
    ScriptedRandom random{allFlags, logDraws(log)};
    CallLog deviceLog;
    FakeWaveOutDevice device{deviceLog};
    RiffFileReader files;
    RecordingMessageSink messages;
    QStringList spinDisplayAtMessages;
    QtEventPump events;
    WavePlayer player{files, device, messages, events};
    SilentWinSound silence;
    FakeClock clock{log};
    FrmMain window;

    // Runs `action` from the window's event loop once the device is playing
    // the win sound: the loop that only the sound's wait runs during a hand.
    void whileTheSoundPlays(std::function<void()> action)
    {
        auto *timer = new QTimer(&window);
        QObject::connect(timer, &QTimer::timeout, timer, [this, timer, action = std::move(action)] {
            if (deviceLog.empty() || deviceLog.back() != "device.write")
                return;
            timer->stop();
            action();
        });
        timer->start(5);
    }

    QPushButton *button(const char *name) const { return window.findChild<QPushButton *>(QLatin1String(name)); }
    bool anyButtonEnabled() const
    {
        return button("BtnBet1")->isEnabled() || button("BtnBetMax")->isEnabled() || button("BtnSpin")->isEnabled();
    }
};

// The body of a WAVE file's "data" chunk.
std::vector<std::uint8_t> samplesOf(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::string text(bytes.begin(), bytes.end());
    const std::size_t at = text.find("data", 12);
    if (at == std::string::npos || at + 8 > bytes.size())
        return {};
    const std::size_t size =
        bytes[at + 4] | (bytes[at + 5] << 8) | (bytes[at + 6] << 16) | (static_cast<std::size_t>(bytes[at + 7]) << 24);
    const auto begin = bytes.begin() + static_cast<std::ptrdiff_t>(at + 8);
    return {begin, begin + static_cast<std::ptrdiff_t>(std::min(size, bytes.size() - at - 8))};
}

} // namespace

class FrmMainHandTest : public QObject {
    Q_OBJECT

private slots:
    void everyPictureIsOnScreenBeforeTheNextPause();
    void clicksAndShortcutsDuringTheAnimationAreDropped();
    void accessiblePressesDuringTheHandAreDroppedAndAfterItWork_data();
    void accessiblePressesDuringTheHandAreDroppedAndAfterItWork();
    void anAccessiblePressOfTheAboutWindowsButtonDuringTheHandIsDropped();
    void menuCommandsFromAssistiveToolsWaitForNoHand_data();
    void menuCommandsFromAssistiveToolsWaitForNoHand();
    void buttonsStayDisabledWhileTheWinSoundPlays();
    void winSoundPlaysToItsEndWhileTheWindowHandlesEvents();
    void missingWinSoundIsReportedBeforeTheSpinDisplayChanges();
    void mutedWinningHandOpensNoDeviceReportsNothingAndEndsAtItsPayout();
    void newGameDuringTheWinSoundLeavesTheButtonsToTheHandsEnd_data();
    void newGameDuringTheWinSoundLeavesTheButtonsToTheHandsEnd();
    void aboutDuringTheWinSoundOpensTheAboutWindow();
    void quitDuringTheWinSoundStopsTheSoundAndEndsTheHandThere();
    void withReducedMotionTheScreenShowsEachSpinningCellBlankUntilItRests();
};

void FrmMainHandTest::everyPictureIsOnScreenBeforeTheNextPause()
{
    HandWindow w(noFlagsNoCherries);
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    w.click("BtnBetMax");
    int pauses = 0;
    QStringList stale;
    w.clock.duringSleep = [&](int pause) {
        pauses = pause;
        const QImage screen = w.onScreen();
        const std::vector<QWidget *> cells = w.cells();
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (!w.onScreenAsItStands(screen, cells[i]))
                stale << QStringLiteral("cell %1 in pause %2").arg(i + 1).arg(pause);
        }
        if (!w.onScreenAsItStands(screen, w.element("LblTotCred")))
            stale << QStringLiteral("credits in pause %1").arg(pause);
    };

    w.click("BtnSpin");

    QCOMPARE(pauses, 135);
    QVERIFY2(stale.isEmpty(), qPrintable(stale.join(QStringLiteral(", "))));
    QVERIFY(!w.onScreen().isNull());
    QVERIFY(w.onScreenAsItStands(w.onScreen(), w.element("lblwinhand")));
    QCOMPARE(w.text("lblwinhand"), QStringLiteral("0"));
}

void FrmMainHandTest::clicksAndShortcutsDuringTheAnimationAreDropped()
{
    HandWindow w(noFlagsNoCherries);
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    w.click("BtnBetMax");
    w.clock.duringSleep = [&](int pause) {
        if (pause != 60)
            return;
        w.click("BtnSpin");
        QTest::keyClick(&w.window, Qt::Key_N, Qt::ControlModifier);
        // Queued like clicks the program has not yet read from the display.
        QPushButton *spin = w.element<QPushButton>("BtnSpin");
        const QPointF centre = spin->rect().center();
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QCoreApplication::postEvent(
                spin,
                new QMouseEvent(type, centre, spin->mapToGlobal(centre), Qt::LeftButton,
                                type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier));
        }
    };

    w.click("BtnSpin");
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();

    QCOMPARE(w.sound.loadedPaths, std::vector<std::string>{"/usr/share/reelmark/win.wav"});
    QCOMPARE(w.window.game().state.SpinCount, 1);
    QCOMPARE(w.text("lblcount"), QStringLiteral("1"));
    QCOMPARE(w.window.game().state.TotCred, 168);
    QVERIFY(w.enabled("BtnSpin"));
}

// An assistive tool's Press of a button (AT-SPI's DoAction, as Orca's
// activate sends it) reaches the game as a call that the accessibility
// bridge takes from the bus when the window next handles its events, and
// that asks the button's accessible interface to press it. Made during the
// animation, it waits for the hand's end; it must not be carried out then,
// neither as a new hand nor as a stake, while a press after the hand works.
void pressThroughAccessibility(QAccessibleInterface *accessible)
{
    QMetaObject::invokeMethod(
        qApp,
        [accessible] {
            QVERIFY(accessible != nullptr && accessible->actionInterface() != nullptr);
            accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        },
        Qt::QueuedConnection);
}

void pressThroughAccessibility(QPushButton *button)
{
    pressThroughAccessibility(QAccessible::queryAccessibleInterface(button));
}

// A menu command's item as assistive tools reach it: the child of its menu's
// accessible that stands for the command's action, there while the menu is
// closed.
QAccessibleInterface *menuItemOf(const HandWindow &w, const char *command)
{
    auto *action = w.element<QAction>(command);
    QAccessibleInterface *const menu = QAccessible::queryAccessibleInterface(action->parent());
    for (int i = 0; menu != nullptr && i < menu->childCount(); ++i) {
        if (menu->child(i)->object() == action)
            return menu->child(i);
    }
    return nullptr;
}

void FrmMainHandTest::accessiblePressesDuringTheHandAreDroppedAndAfterItWork_data()
{
    QTest::addColumn<bool>("winning");
    QTest::addColumn<QString>("pressed");
    for (const bool winning : {false, true}) {
        for (const char *button : {"BtnSpin", "BtnBet1"})
            QTest::addRow("%s hand, %s", winning ? "winning" : "losing", button) << winning << QString(button);
    }
}

void FrmMainHandTest::accessiblePressesDuringTheHandAreDroppedAndAfterItWork()
{
    QFETCH(bool, winning);
    QFETCH(QString, pressed);
    HandWindow w(winning ? allFlags : noFlagsNoCherries);
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    w.click("BtnBetMax");
    w.clock.duringSleep = [&](int pause) {
        if (pause == 60)
            pressThroughAccessibility(w.element<QPushButton>(qPrintable(pressed)));
    };
    // Nine Flags at a stake of 32 pay 3,200: 168 + 3,200.
    const int creditsAfterHand = winning ? 3368 : 168;

    w.click("BtnSpin");
    // A press is carried out as an animated click, a tenth of a second later.
    QTest::qWait(400);

    QCOMPARE(countOf(w.log, "sound.load"), 1u);
    QCOMPARE(w.text("lblcount"), QStringLiteral("1"));
    QCOMPARE(w.text("LblTotCred"), QString::number(creditsAfterHand));
    QCOMPARE(w.text("lblcrebet"), QStringLiteral("32"));
    QVERIFY(w.enabled("BtnBet1"));

    w.clock.duringSleep = nullptr;
    pressThroughAccessibility(w.element<QPushButton>("BtnBet1"));
    QTRY_COMPARE(w.text("lblcrebet"), QStringLiteral("1"));
    QCOMPARE(w.text("LblTotCred"), QString::number(creditsAfterHand - 1));
}

// The About window stays open beside the main window, and its one button is
// enabled through a hand: a Press of it made while the grid moves must not
// hide the window when the hand ends; one after the hand does.
void FrmMainHandTest::anAccessiblePressOfTheAboutWindowsButtonDuringTheHandIsDropped()
{
    HandWindow w(noFlagsNoCherries);
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    w.element<QAction>("MnuAbout")->trigger();
    QWidget *const about = w.window.aboutWindow();
    QVERIFY(about != nullptr && about->isVisible());
    auto *const gotoMain = about->findChild<QPushButton *>(QStringLiteral("btnReturn"));
    QVERIFY(gotoMain != nullptr);
    w.click("BtnBetMax");
    w.clock.duringSleep = [gotoMain](int pause) {
        if (pause == 60)
            pressThroughAccessibility(gotoMain);
    };

    w.click("BtnSpin");
    // A press is carried out as an animated click, a tenth of a second later.
    QTest::qWait(400);

    QCOMPARE(w.text("lblcount"), QStringLiteral("1"));
    QVERIFY2(about->isVisible(), "the About window was hidden by a press made during the hand");

    w.clock.duringSleep = nullptr;
    pressThroughAccessibility(gotoMain);
    QTRY_VERIFY(!about->isVisible());
}

void FrmMainHandTest::menuCommandsFromAssistiveToolsWaitForNoHand_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("moment");
    for (const char *command : {"MnuGame", "MnuAbout", "MnuQuit"}) {
        for (const char *moment : {"losing spin", "winning spin", "win sound"})
            QTest::addRow("%s, %s", command, moment) << QString(command) << QString(moment);
    }
}

// An assistive tool's activate of a menu item (AT-SPI's DoAction) made while
// the grid moves is dropped as a click on the menu is: the hand ends as it
// would have, and the same activate after it works. While the win sound
// plays the menus take commands, through assistive tools too.
void FrmMainHandTest::menuCommandsFromAssistiveToolsWaitForNoHand()
{
    QFETCH(QString, command);
    QFETCH(QString, moment);
    const bool duringSound = moment == QLatin1String("win sound");
    HandWindow w(moment == QLatin1String("losing spin") ? noFlagsNoCherries : allFlags);
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    QAccessibleInterface *const item = menuItemOf(w, qPrintable(command));
    QVERIFY(item != nullptr);
    w.click("BtnBetMax");
    if (duringSound) {
        // The sound's wait turns the event loop, which takes the bus's call.
        w.sound.duringPlay = [item] {
            pressThroughAccessibility(item);
            QCoreApplication::processEvents();
        };
    } else {
        w.clock.duringSleep = [item](int pause) {
            if (pause == 60)
                pressThroughAccessibility(item);
        };
    }
    const auto carriedOut = [&] {
        if (command == QLatin1String("MnuGame"))
            return w.text("lblcount") == QLatin1String("0") && w.text("LblTotCred") == QLatin1String("200") &&
                   w.text("lblcrebet") == QLatin1String("0");
        if (command == QLatin1String("MnuAbout"))
            return w.window.aboutWindow() != nullptr && w.window.aboutWindow()->isVisible();
        return !w.window.isVisible();
    };
    const auto seen = [&] {
        return QStringLiteral("spins %1, credits %2, stake %3, About window %4, main window %5")
            .arg(w.text("lblcount"), w.text("LblTotCred"), w.text("lblcrebet"),
                 w.window.aboutWindow() != nullptr ? QStringLiteral("open") : QStringLiteral("none"),
                 w.window.isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden"));
    };

    w.click("BtnSpin");
    QTest::qWait(200);

    QCOMPARE(countOf(w.log, "sound.load"), 1u);
    if (duringSound) {
        QVERIFY2(carriedOut(), qPrintable(seen()));
        return;
    }
    QVERIFY2(!carriedOut(), qPrintable(seen()));
    // Nine Flags at a stake of 32 pay 3,200: 168 + 3,200.
    const bool won = moment == QLatin1String("winning spin");
    QCOMPARE(w.text("lblcount"), QStringLiteral("1"));
    QCOMPARE(w.text("LblTotCred"), won ? QStringLiteral("3368") : QStringLiteral("168"));
    QCOMPARE(w.text("lblcrebet"), QStringLiteral("32"));
    QVERIFY(w.window.aboutWindow() == nullptr);
    QVERIFY(w.window.isVisible());
    QVERIFY(w.enabled("BtnSpin"));

    w.clock.duringSleep = nullptr;
    pressThroughAccessibility(item);
    QTRY_VERIFY2(carriedOut(), qPrintable(seen()));
}

void FrmMainHandTest::buttonsStayDisabledWhileTheWinSoundPlays()
{
    HandWindow w(allFlags);
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    w.click("BtnBetMax");
    QStringList duringSound;
    w.sound.duringPlay = [&] {
        w.click("BtnBet1");
        w.click("BtnSpin");
        duringSound << w.text("LblTotCred") << w.text("lblwinhand")
                    << QString::number(w.element("lblyourwin")->isVisible())
                    << QString::number(w.enabled("BtnBet1") || w.enabled("BtnBetMax") || w.enabled("BtnSpin"));
    };

    w.click("BtnSpin");

    QCOMPARE(duringSound, (QStringList{"3368", "3200", "1", "0"}));
    QCOMPARE(countOf(w.log, "sound.load"), 1u);
    QVERIFY(w.enabled("BtnBet1"));
    QVERIFY(w.enabled("BtnBetMax"));
    QVERIFY(w.enabled("BtnSpin"));
}

void FrmMainHandTest::winSoundPlaysToItsEndWhileTheWindowHandlesEvents()
{
    SoundWindow w(REELMARK_WIN_SOUND_FILE);
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    w.button("BtnBetMax")->click();
    bool buttonsEnabledWhilePlaying = true;
    QString winningsWhilePlaying;
    w.whileTheSoundPlays([&] {
        buttonsEnabledWhilePlaying = w.anyButtonEnabled();
        winningsWhilePlaying = w.window.findChild<QLabel *>(QStringLiteral("lblwinhand"))->text();
        w.device.finishPlaying();
    });

    w.button("BtnSpin")->click();

    QVERIFY(!buttonsEnabledWhilePlaying);
    QCOMPARE(winningsWhilePlaying, QStringLiteral("3200"));
    const std::vector<std::uint8_t> samples = samplesOf(REELMARK_WIN_SOUND_FILE);
    QVERIFY(!samples.empty());
    QVERIFY(w.device.played == samples);
    QVERIFY(w.device.doneAtUnprepare);
    QVERIFY(w.messages.messages.empty());
    QVERIFY(w.button("BtnSpin")->isEnabled());
}

void FrmMainHandTest::missingWinSoundIsReportedBeforeTheSpinDisplayChanges()
{
    SoundWindow w("/nonexistent/reelmark/win.wav");
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    w.button("BtnBetMax")->click();

    w.button("BtnSpin")->click();

    QCOMPARE(w.messages.messages.size(), std::size_t{1});
    QCOMPARE(w.messages.messages[0].text, std::string("Couldn't open file."));
    QCOMPARE(w.messages.messages[0].title, std::string("RIFF File Error"));
    QVERIFY(w.messages.messages[0].style == MessageStyle::Stop);
    QCOMPARE(w.spinDisplayAtMessages, QStringList{QString()});
    // The hand then plays in full, wins, and has no sound to play.
    QCOMPARE(countOf(w.log, "random.draw"), 684u);
    QCOMPARE(w.window.game().state.TotCred, 3368);
    QVERIFY(std::find(w.deviceLog.begin(), w.deviceLog.end(), "device.open") == w.deviceLog.end());
    QVERIFY(w.button("BtnSpin")->isEnabled());
}

void FrmMainHandTest::mutedWinningHandOpensNoDeviceReportsNothingAndEndsAtItsPayout()
{
    // A device that fails every step and a file that is not there: a muted
    // game touching either would show a box.
    SoundWindow w("/nonexistent/reelmark/win.wav", true);
    w.device.failing = {"query", "open", "prepare", "write", "unprepare", "close"};
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    w.button("BtnBetMax")->click();

    w.button("BtnSpin")->click();

    QCOMPARE(w.messages.messages.size(), std::size_t{0});
    QCOMPARE(w.deviceLog, CallLog{});
    // Nine Flags at a stake of 32: 3,200 credited, and the hand over without
    // waiting for any sound.
    QCOMPARE(w.window.game().state.TotCred, 3368);
    QCOMPARE(w.window.findChild<QLabel *>(QStringLiteral("lblwinhand"))->text(), QStringLiteral("3200"));
    QVERIFY(w.button("BtnSpin")->isEnabled());
}

void FrmMainHandTest::newGameDuringTheWinSoundLeavesTheButtonsToTheHandsEnd_data()
{
    QTest::addColumn<bool>("spinActivatedFirst");
    QTest::newRow("New Game alone") << false;
    // A "Spin" activation that reaches the window inside the wait returns at
    // once; the hand that waits is still playing.
    QTest::newRow("after a Spin activation that returns at once") << true;
}

void FrmMainHandTest::newGameDuringTheWinSoundLeavesTheButtonsToTheHandsEnd()
{
    QFETCH(bool, spinActivatedFirst);
    SoundWindow w(REELMARK_WIN_SOUND_FILE);
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    w.button("BtnBetMax")->click();
    bool anyEnabledAfterNewGame = true;
    QString creditsAfterNewGame;
    w.whileTheSoundPlays([&] {
        if (spinActivatedFirst)
            emit w.button("BtnSpin")->clicked();
        QTest::keyClick(&w.window, Qt::Key_N, Qt::ControlModifier);
        anyEnabledAfterNewGame = w.anyButtonEnabled();
        creditsAfterNewGame = w.window.findChild<QLabel *>(QStringLiteral("LblTotCred"))->text();
        w.device.finishPlaying();
    });

    w.button("BtnSpin")->click();

    QCOMPARE(creditsAfterNewGame, QStringLiteral("200"));
    QVERIFY(!anyEnabledAfterNewGame);
    // The hand's last step sets the buttons from the fresh game.
    QVERIFY(w.button("BtnBet1")->isEnabled());
    QVERIFY(w.button("BtnBetMax")->isEnabled());
    QVERIFY(!w.button("BtnSpin")->isEnabled());
    QCOMPARE(w.window.game().state.TotCred, StartingCredits);
    QCOMPARE(w.window.findChild<QLabel *>(QStringLiteral("lblcount"))->text(), QStringLiteral("0"));
    QVERIFY(!w.window.findChild<QLabel *>(QStringLiteral("lblwinhand"))->isVisible());
}

void FrmMainHandTest::aboutDuringTheWinSoundOpensTheAboutWindow()
{
    SoundWindow w(REELMARK_WIN_SOUND_FILE);
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    w.button("BtnBetMax")->click();
    bool aboutShownWhilePlaying = false;
    w.whileTheSoundPlays([&] {
        w.window.findChild<QAction *>(QStringLiteral("MnuAbout"))->trigger();
        aboutShownWhilePlaying = w.window.aboutWindow() != nullptr && w.window.aboutWindow()->isVisible();
        w.device.finishPlaying();
    });

    w.button("BtnSpin")->click();

    QVERIFY(aboutShownWhilePlaying);
    QVERIFY(w.window.aboutWindow()->isVisible());
    QVERIFY(w.button("BtnSpin")->isEnabled());
    QCOMPARE(w.window.game().state.TotCred, 3368);
}

void FrmMainHandTest::quitDuringTheWinSoundStopsTheSoundAndEndsTheHandThere()
{
    SoundWindow w(REELMARK_WIN_SOUND_FILE);
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    w.button("BtnBetMax")->click();
    // Quit stops the sound itself; nothing else ends this one.
    w.whileTheSoundPlays([&] { QTest::keyClick(&w.window, Qt::Key_Q, Qt::ControlModifier); });

    w.button("BtnSpin")->click();

    QVERIFY(std::find(w.deviceLog.begin(), w.deviceLog.end(), "device.stop") != w.deviceLog.end());
    QCOMPARE(w.deviceLog.back(), std::string("device.close"));
    QVERIFY(!w.anyButtonEnabled());
    QVERIFY(!w.window.isVisible());
}

// Read from the screen in every frame's pause of a hand that starts on a full
// grid: a cell that has not yet come to rest (cell k rests after phase k's 15
// pauses) shows the last hand's symbol until the first frame's pictures, and
// then the empty cell of a fresh game.
void FrmMainHandTest::withReducedMotionTheScreenShowsEachSpinningCellBlankUntilItRests()
{
    HandWindow w(noFlagsNoCherries);
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    const std::vector<QWidget *> cells = w.cells();
    std::vector<QImage> blank;
    for (QWidget *cell : cells)
        blank.push_back(w.shownOf(w.onScreen(), cell));
    w.window.look().setReducedMotion(true);
    w.click("BtnBetMax");
    w.click("BtnSpin");
    w.click("BtnBetMax");
    std::vector<QImage> lastHand;
    for (QWidget *cell : cells) {
        lastHand.push_back(w.shownOf(w.onScreen(), cell));
        QVERIFY(lastHand.back() != blank[lastHand.size() - 1]);
    }

    QStringList wrong;
    int pauses = 0;
    // The fake clock counts the first hand's pauses too.
    const auto firstHandPauses = static_cast<int>(w.clock.deadlines.size());
    w.clock.duringSleep = [&](int sleep) {
        const int pause = sleep - firstHandPauses;
        pauses = pause;
        const QImage screen = w.onScreen();
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const int cell = static_cast<int>(i) + 1;
            if (pause > 15 * cell)
                continue;
            const QImage &expected = pause == 1 ? lastHand[i] : blank[i];
            if (w.shownOf(screen, cells[i]) != expected)
                wrong << QStringLiteral("cell %1 in pause %2").arg(cell).arg(pause);
        }
    };
    w.click("BtnSpin");

    QCOMPARE(pauses, 135);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral(", "))));
    QCOMPARE(w.window.game().state.SpinCount, 2);
    for (std::size_t i = 0; i < cells.size(); ++i)
        QVERIFY(w.shownOf(w.onScreen(), cells[i]) != blank[i]);
}

} // namespace reelmark::test

QTEST_MAIN(reelmark::test::FrmMainHandTest)
#include "FrmMainHandTest.moc"
