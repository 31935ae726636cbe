// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/kit/fakes/CallLog.h"
#include "tests/kit/fakes/FakeClock.h"
#include "tests/kit/fakes/FakeRandom.h"
#include "tests/kit/fakes/FakeWinSound.h"
#include "tests/kit/fakes/RecordingMessageSink.h"

#include "ui/help/HelpKey.h"
#include "ui/mainwindow/FrmMain.h"
#include "ui/platform/PlayerLanguage.h"

#include <QAction>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>

namespace reelmark::test {
namespace {

// The game's main window with F1 wired as the game wires it, every hand a
// win (nine equal symbols), and a clock that lets the test act inside a hand.
struct HelpKeyFixture {
    PlayerLanguage english{{}, QStringLiteral(REELMARK_TRANSLATIONS_DIR)};
    CallLog log;
    FixedRandom random{0.5};
    FakeWinSound winSound{log};
    RecordingMessageSink messages;
    FakeClock clock;
    FrmMain window{random, winSound, messages, clock, std::string()};
    int guidesOpened = 0;
    HelpKey key{window, [this] { ++guidesOpened; }};

    HelpKeyFixture()
    {
        window.show();
        window.activateWindow();
    }

    void spin()
    {
        QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("BtnBetMax")), Qt::LeftButton);
        QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("BtnSpin")), Qt::LeftButton);
    }
};

// F1 as the window system delivers a key that was pressed while the thread
// was busy: queued, handed over when the event loop next turns.
void queueF1(QWidget *to)
{
    QCoreApplication::postEvent(to, new QKeyEvent(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier));
    QCoreApplication::postEvent(to, new QKeyEvent(QEvent::KeyRelease, Qt::Key_F1, Qt::NoModifier));
}

} // namespace

class HelpKeyTest : public QObject {
    Q_OBJECT

private slots:
    void f1OpensTheGuideFromTheMainWindow();
    void f1OpensTheGuideFromTheAboutWindow();
    void f1PressedWhileTheGridMovesIsDropped();
    void f1IsTakenWhileTheWinChimePlays();
};

void HelpKeyTest::f1OpensTheGuideFromTheMainWindow()
{
    HelpKeyFixture f;
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    QTest::keyClick(&f.window, Qt::Key_F1);
    QCOMPARE(f.guidesOpened, 1);
    // Not a key of the menus' own: Ctrl+F1 or Shift+F1 are not F1.
    QTest::keyClick(&f.window, Qt::Key_F1, Qt::ControlModifier);
    QCOMPARE(f.guidesOpened, 1);
}

void HelpKeyTest::f1OpensTheGuideFromTheAboutWindow()
{
    HelpKeyFixture f;
    f.window.findChild<QAction *>(QStringLiteral("MnuAbout"))->trigger();
    QWidget *about = f.window.aboutWindow();
    QVERIFY(about != nullptr);
    QVERIFY(QTest::qWaitForWindowActive(about));
    QTest::keyClick(about, Qt::Key_F1);
    QCOMPARE(f.guidesOpened, 1);
}

void HelpKeyTest::f1PressedWhileTheGridMovesIsDropped()
{
    HelpKeyFixture f;
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    f.clock.duringSleep = [&f](int sleep) {
        if (sleep == 20)
            queueF1(&f.window);
    };
    f.winSound.duringPlay = nullptr;
    f.spin();
    QCOMPARE(f.clock.deadlines.size() > 20, true);
    QCOMPARE(countOf(f.log, "sound.play"), 1U);
    QCOMPARE(f.guidesOpened, 0);

    // Once the hand has ended, F1 is F1 again.
    f.clock.duringSleep = nullptr;
    QTest::keyClick(&f.window, Qt::Key_F1);
    QCOMPARE(f.guidesOpened, 1);
}

void HelpKeyTest::f1IsTakenWhileTheWinChimePlays()
{
    HelpKeyFixture f;
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    int openedDuringChime = -1;
    f.winSound.duringPlay = [&f, &openedDuringChime] {
        QTest::keyClick(&f.window, Qt::Key_F1);
        openedDuringChime = f.guidesOpened;
    };
    f.spin();
    QCOMPARE(openedDuringChime, 1);
    QCOMPARE(f.guidesOpened, 1);
}

} // namespace reelmark::test

QTEST_MAIN(reelmark::test::HelpKeyTest)
#include "HelpKeyTest.moc"
