// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's menu commands, New Game, About and Quit, with their
// shortcuts and the window's close box, and the displays they paint in order.

#include "tests/kit/fixtures/DesignedLook.h"
#include "tests/kit/fixtures/HandsWithoutAnimation.h"
#include "tests/kit/fixtures/MainWindowFixture.h"
#include "ui/controls/PictureBox.h"
#include "ui/mainwindow/MainWindowLayout.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>

using namespace reelmark;

namespace {

using designed::Grey;

// Records, in order, each paint of the displays, indicators and buttons (with
// what it shows) and each hiding of one.
class DisplayRecorder : public QObject {
public:
    explicit DisplayRecorder(const MainWindowFixture &f)
    {
        QList<std::string_view> names(IndicatorNames.begin(), IndicatorNames.end());
        names << "BtnSpin"
              << "BtnBet1"
              << "BtnBetMax"
              << "LblTotCred"
              << "lblcrebet"
              << "lblcount"
              << "lblwinhand"
              << "lblyourwin";
        for (const std::string_view name : names)
            f.element(name)->installEventFilter(this);
    }
    QStringList events;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *widget = static_cast<QWidget *>(watched);
        if (event->type() == QEvent::Hide)
            events << QStringLiteral("hide ") + widget->objectName();
        if (event->type() == QEvent::Paint)
            events << widget->objectName() + QLatin1Char('=') + shown(widget);
        return false;
    }

private:
    static QString shown(QWidget *widget)
    {
        if (auto *button = qobject_cast<QPushButton *>(widget))
            return button->isEnabled() ? QStringLiteral("on") : QStringLiteral("off");
        auto *label = static_cast<QLabel *>(widget);
        if (label->autoFillBackground())
            return label->palette().color(QPalette::Window).name();
        return label->text();
    }
};

struct ShownFixture : MainWindowFixture {
    ShownFixture()
    {
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }
    QAction *action(const char *name) const { return window.findChild<QAction *>(QString::fromLatin1(name)); }
    void click(std::string_view button) { QTest::mouseClick(element<QPushButton>(button), Qt::LeftButton); }
    QString text(std::string_view label) const { return element<QLabel>(label)->text(); }
    bool enabled(std::string_view button) const { return element<QPushButton>(button)->isEnabled(); }
};

QStringList newGameDisplays(bool winningsShown)
{
    QStringList expected;
    for (const std::string_view name : IndicatorNames)
        expected << QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())) + QStringLiteral("=#c0c0c0");
    expected << "BtnSpin=off"
             << "BtnBet1=on"
             << "BtnBetMax=on"
             << "lblcount=0"
             << "LblTotCred=200";
    if (winningsShown)
        expected << "hide lblwinhand"
                 << "hide lblyourwin";
    expected << "lblcrebet=0";
    return expected;
}

void expectFreshGameOnScreen(const ShownFixture &f)
{
    QCOMPARE(f.window.game().state.TotCred, 200);
    QCOMPARE(f.window.game().state.CreBet, 0);
    QCOMPARE(f.window.game().state.LastBet, 0);
    QCOMPARE(f.window.game().state.SpinCount, 0);
    QCOMPARE(f.window.game().availability, ControlAvailability{});
    QCOMPARE(f.text("LblTotCred"), QStringLiteral("200"));
    QCOMPARE(f.text("lblcrebet"), QStringLiteral("0"));
    QCOMPARE(f.text("lblcount"), QStringLiteral("0"));
    QVERIFY(!f.element("lblwinhand")->isVisible());
    QVERIFY(!f.element("lblyourwin")->isVisible());
    QVERIFY(!f.enabled("BtnSpin"));
    QVERIFY(f.enabled("BtnBet1"));
    QVERIFY(f.enabled("BtnBetMax"));
    const ClientShot shot(f.client());
    for (const std::string_view name : IndicatorNames) {
        const QRect box =
            designed::mainElement(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()))).box;
        QCOMPARE(shot.at(box.x() + 3, box.y() + 3), Grey);
    }
}

} // namespace

using Preparation = std::function<void(ShownFixture &)>;
Q_DECLARE_METATYPE(Preparation)

class FrmMainMenuCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void newGameResetsTheGameAndItsDisplaysInOrder_data();
    void newGameResetsTheGameAndItsDisplaysInOrder();
    void newGameFromStartShowsTheSpinCountAndGreysIndicatorsFiveToEight();
    void newGameKeepsTheCellsAndTheLineBets();
    void quitEndsTheEventLoopWithStatusZero_data();
    void quitEndsTheEventLoopWithStatusZero();
    void theMainWindowsCloseBoxQuits();
    void shortcutsActOnlyWhileTheMainWindowIsActive();
};

void FrmMainMenuCommandsTest::newGameResetsTheGameAndItsDisplaysInOrder_data()
{
    QTest::addColumn<Preparation>("prepare");
    QTest::addColumn<bool>("winningsShown");
    QTest::newRow("program start") << Preparation([](ShownFixture &) {}) << false;
    QTest::newRow("after some hands") << Preparation([](ShownFixture &f) { playHands(f, 3); }) << true;
    QTest::newRow("while a stake is built") << Preparation([](ShownFixture &f) {
        for (int i = 0; i < 5; ++i)
            f.click("BtnBet1");
    }) << false;
    QTest::newRow("twice in a row") << Preparation([](ShownFixture &f) {
        playHands(f, 2);
        f.click("BtnBet1");
        f.action("MnuGame")->trigger();
    }) << false;
}

void FrmMainMenuCommandsTest::newGameResetsTheGameAndItsDisplaysInOrder()
{
    QFETCH(Preparation, prepare);
    QFETCH(bool, winningsShown);
    ShownFixture f;
    prepare(f);
    // A focused button that New Game disables would pass the focus on and so
    // repaint its neighbour; keep the focus off the buttons, and paint what
    // earlier steps left pending, so only New Game's own changes are recorded.
    f.client()->setFocus();
    QApplication::processEvents();
    DisplayRecorder recorder(f);
    f.action("MnuGame")->trigger();
    QCOMPARE(recorder.events, newGameDisplays(winningsShown));
    expectFreshGameOnScreen(f);
}

void FrmMainMenuCommandsTest::newGameFromStartShowsTheSpinCountAndGreysIndicatorsFiveToEight()
{
    ShownFixture f;
    QCOMPARE(f.text("lblcount"), QString());
    const QRect lbl5 = designed::mainElement("Lbl5").box;
    QCOMPARE(ClientShot(f.client()).at(lbl5.x() + 3, lbl5.y() + 3), QColor(Qt::white));
    f.action("MnuGame")->trigger();
    QCOMPARE(f.text("lblcount"), QStringLiteral("0"));
    QCOMPARE(ClientShot(f.client()).at(lbl5.x() + 3, lbl5.y() + 3), Grey);
    QCOMPARE(f.text("LblTotCred"), QStringLiteral("200"));
}

void FrmMainMenuCommandsTest::newGameKeepsTheCellsAndTheLineBets()
{
    ShownFixture f;
    playHands(f, 2);
    f.click("BtnBet1");
    const GameState before = f.window.game().state;
    QList<qint64> cells;
    for (const std::string_view name : CellNames)
        cells << f.element<PictureBox>(name)->picture().cacheKey();
    f.action("MnuGame")->trigger();
    const GameState after = f.window.game().state;
    QCOMPARE(after.Line1Bet, before.Line1Bet);
    QCOMPARE(after.Line8Bet, before.Line8Bet);
    QCOMPARE(f.window.game().lineBets(), LineBets({1, 0, 0, 0, 0, 0, 0, 0}));
    for (std::size_t i = 0; i < CellNames.size(); ++i)
        QCOMPARE(f.element<PictureBox>(CellNames[i])->picture().cacheKey(), cells[static_cast<qsizetype>(i)]);
}

void FrmMainMenuCommandsTest::quitEndsTheEventLoopWithStatusZero_data()
{
    QTest::addColumn<Preparation>("prepare");
    QTest::addColumn<bool>("byShortcut");
    const Preparation fresh = [](ShownFixture &) {};
    const Preparation stake = [](ShownFixture &f) { f.click("BtnBet1"); };
    const Preparation fullStake = [](ShownFixture &f) { f.click("BtnBetMax"); };
    const Preparation hands = [](ShownFixture &f) { playHands(f, 3); };
    const Preparation aboutOpen = [](ShownFixture &f) {
        f.action("MnuAbout")->trigger();
        QTRY_COMPARE(QApplication::activeWindow(), f.window.aboutWindow());
        f.window.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &f.window);
    };
    QTest::newRow("fresh game, menu") << fresh << false;
    QTest::newRow("fresh game, Ctrl+Q") << fresh << true;
    QTest::newRow("stake being built") << stake << false;
    QTest::newRow("full stake, Ctrl+Q") << fullStake << true;
    QTest::newRow("after hands") << hands << false;
    QTest::newRow("About window open") << aboutOpen << false;
    QTest::newRow("About window open, Ctrl+Q") << aboutOpen << true;
}

void FrmMainMenuCommandsTest::quitEndsTheEventLoopWithStatusZero()
{
    QFETCH(Preparation, prepare);
    QFETCH(bool, byShortcut);
    ShownFixture f;
    prepare(f);
    const QPointer<QWidget> about = f.window.aboutWindow();
    QTimer::singleShot(0, &f.window, [&f, byShortcut] {
        if (byShortcut)
            QTest::keyClick(&f.window, Qt::Key_Q, Qt::ControlModifier);
        else
            f.action("MnuQuit")->trigger();
    });
    // Should Quit not end the loop, this does, with another status.
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(3); });
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(FrmMainTestPeer::quitRequested(f.window));
    QCOMPARE(countOf(f.log, "sound.stop"), 1u);
    QVERIFY(!f.window.isVisible());
    QVERIFY(about.isNull() || !about->isVisible());
}

void FrmMainMenuCommandsTest::theMainWindowsCloseBoxQuits()
{
    ShownFixture f;
    QTimer::singleShot(0, &f.window, [&f] { f.window.close(); });
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(3); });
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(FrmMainTestPeer::quitRequested(f.window));
}

void FrmMainMenuCommandsTest::shortcutsActOnlyWhileTheMainWindowIsActive()
{
    ShownFixture f;
    f.click("BtnBet1");
    QTest::keyClick(&f.window, Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(f.window.game().state.TotCred, 200);

    f.click("BtnBetMax");
    f.action("MnuAbout")->trigger();
    QWidget *about = f.window.aboutWindow();
    // A dialog counts as active while its main window is; wait for the About window itself.
    QTRY_COMPARE(QApplication::activeWindow(), about);
    QTest::keyClick(about, Qt::Key_N, Qt::ControlModifier);
    QTest::keyClick(about, Qt::Key_Q, Qt::ControlModifier);
    QCOMPARE(f.window.game().state.TotCred, 168);
    QVERIFY(!FrmMainTestPeer::quitRequested(f.window));
    QVERIFY(about->isVisible());
    QVERIFY(f.window.isVisible());
}

QTEST_MAIN(FrmMainMenuCommandsTest)
#include "FrmMainMenuCommandsTest.moc"
