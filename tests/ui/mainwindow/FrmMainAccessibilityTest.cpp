// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// What assistive tools learn from the main window, read through Qt's
// accessibility interfaces as a screen reader's bridge reads them: roles and
// names, one notice per hand, bet and New Game, how many events a hand sends,
// and where the focus is after a hand, a bet and the About window. The main
// window with the parts that say these things: AccessibleTexts, the controls'
// AccessibleRoles, GameNotices and ButtonFocus.

#include "tests/kit/fixtures/FrmMainTestPeer.h"
#include "tests/kit/fixtures/NoticesSaid.h"
#include "tests/kit/fixtures/WindowWithFakes.h"

#include "tests/kit/fakes/FakeRandom.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <vector>

using namespace reelmark;
using namespace reelmark::test;

namespace {

// Final grids, cells 1 to 9. A win: Bells on the middle row (payline 1) and
// nothing else in line, no Cherries. A loss: no three alike on any payline,
// no Cherries.
constexpr std::array<SymbolId, CellCount> MiddleRowOfBells = {
    SymbolId::Bell,  SymbolId::Bell,   SymbolId::Bell,  SymbolId::Flag,       SymbolId::Target,
    SymbolId::Globe, SymbolId::Target, SymbolId::Globe, SymbolId::Firecracker};
constexpr std::array<SymbolId, CellCount> NothingInLine = {SymbolId::Flag,   SymbolId::Target,      SymbolId::Globe,
                                                           SymbolId::Bell,   SymbolId::Firecracker, SymbolId::Flag,
                                                           SymbolId::Target, SymbolId::Globe,       SymbolId::Bell};

// The draw numbers, within a hand of 684, at which cells 1 to 9 get their
// final symbols: phase k draws 15 x (10 - k) animation symbols first.
std::array<int, CellCount> finalDraws()
{
    std::array<int, CellCount> finals{};
    int draw = 0;
    for (int phase = 1; phase <= CellCount; ++phase) {
        draw += 15 * (10 - phase);
        finals[static_cast<std::size_t>(phase - 1)] = draw++;
    }
    return finals;
}

// Hands that stop on the given grids in turn; the animation flashes Target,
// Bell and Globe.
ScriptedRandom::Script handsStoppingOn(std::vector<std::array<SymbolId, CellCount>> grids)
{
    return [grids = std::move(grids), finals = finalDraws()](int draw) {
        const auto &grid = grids.at(static_cast<std::size_t>(draw / 684));
        for (std::size_t cell = 0; cell < CellCount; ++cell)
            if (finals[cell] == draw % 684)
                return valueOf(grid[cell]);
        constexpr std::array<SymbolId, 3> flashing = {SymbolId::Target, SymbolId::Bell, SymbolId::Globe};
        return valueOf(flashing[static_cast<std::size_t>(draw % 3)]);
    };
}

struct Fixture : WindowWithFakes {
    explicit Fixture(std::vector<std::array<SymbolId, CellCount>> grids = {MiddleRowOfBells, NothingInLine})
        : WindowWithFakes(handsStoppingOn(std::move(grids)))
    {
    }

    QPushButton *button(const char *name) const { return element<QPushButton>(name); }
    QWidget *notice() const { return element("notice"); }

    // The button pressed by its accessible action, as a screen reader or a
    // switch device presses it: the focus stays where it was.
    void pressByAction(const char *name) const
    {
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(button(name));
        face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    }

    // The button pressed by the keyboard, as a player without a mouse does.
    void press(const char *name) const
    {
        QPushButton *target = button(name);
        target->setFocus(Qt::TabFocusReason);
        QTest::keyClick(target, Qt::Key_Space);
    }
};

QString nameOf(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
}

QAccessible::Role roleOf(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object)->role();
}

} // namespace

class FrmMainAccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void picturesAreImagesNamedForTheirSymbol_data();
    void picturesAreImagesNamedForTheirSymbol();
    void displaysIndicatorsAndCellsCarryTheirValueInTheirName();
    void eachHandEndsWithOneNoticeOfItsResultAfterItsWinSound();
    void stakesAndNewGameAreNoticed();
    void noticesAroundAWinningHandAreEachTrueWhenSaid_data();
    void noticesAroundAWinningHandAreEachTrueWhenSaid();
    void namesChangeWhenACellComesToRestNotFrameByFrame();
    void theFocusStaysOnSpinThroughAHandWithoutMoving();
    void theFocusGoesToTheFirstEnabledButtonWhenItsOwnStaysDisabled();
    void aFocusedBetMaxThatIsDisabledGivesTheFocusToSpinBeforeBet1_data();
    void aFocusedBetMaxThatIsDisabledGivesTheFocusToSpinBeforeBet1();
    void aDisabledButtonThatKeptTheFocusLooksLikeAnyDisabledButton();
    void leavingTheAboutWindowGivesTheFocusBackToTheMainWindow_data();
    void leavingTheAboutWindowGivesTheFocusBackToTheMainWindow();
};

void FrmMainAccessibilityTest::picturesAreImagesNamedForTheirSymbol_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("name");
    QTest::newRow("Img1") << "Img1"
                          << "Flag";
    QTest::newRow("Img6, the bell row") << "Img6"
                                        << "Bell";
    QTest::newRow("Picture2, half a cherries") << "Picture2"
                                               << "Cherries";
    QTest::newRow("a cell before the first hand") << "Pic7"
                                                  << "Cell 7, top left: empty";
    QTest::newRow("the arrow to payline 4") << "Image2"
                                            << "Payline 4 starts here";
    QTest::newRow("the arrow to payline 5") << "Image3"
                                            << "Payline 5 starts here";
    QTest::newRow("the logo") << "Image1"
                              << "Reelmark logo";
}

void FrmMainAccessibilityTest::picturesAreImagesNamedForTheirSymbol()
{
    QFETCH(QString, element);
    QFETCH(QString, name);
    Fixture f;
    QWidget *picture = f.element(qPrintable(element));
    QCOMPARE(roleOf(picture), QAccessible::Graphic);
    QCOMPARE(nameOf(picture), name);
    QCOMPARE(roleOf(f.notice()), QAccessible::Notification);

    f.window.findChild<QAction *>(QStringLiteral("MnuAbout"))->trigger();
    QWidget *about = f.window.aboutWindow();
    QVERIFY(about != nullptr);
    for (const auto &[aboutPicture, symbol] : {std::pair{"imghelpFlag", "Flag"}, std::pair{"imghelpBell", "Bell"}}) {
        QWidget *image = about->findChild<QWidget *>(QLatin1String(aboutPicture));
        QCOMPARE(roleOf(image), QAccessible::Graphic);
        QCOMPARE(nameOf(image), QString::fromLatin1(symbol));
    }
}

void FrmMainAccessibilityTest::displaysIndicatorsAndCellsCarryTheirValueInTheirName()
{
    Fixture f;
    const auto names = [&](std::initializer_list<const char *> elements) {
        QStringList found;
        for (const char *element : elements)
            found << nameOf(f.element(element));
        return found;
    };
    const auto displays = {"LblTotCred", "lblcrebet", "lblcount", "lblwinhand"};
    QCOMPARE(names(displays), QStringList({"Total credits 200", "Credits bet 0", "Spins", "Winnings this hand"}));
    QCOMPARE(names({"lbl1", "Lbl5"}),
             QStringList({"Payline 1, middle row: no stake", "Payline 5, bottom left to top right: no stake"}));

    f.press("BtnBet1");
    QCOMPARE(names({"lbl1", "lbl2"}),
             QStringList({"Payline 1, middle row: 1 credit", "Payline 2, bottom row: no stake"}));
    f.window.findChild<QAction *>(QStringLiteral("MnuGame"))->trigger();
    QCOMPARE(names({"lbl1"}), QStringList({"Payline 1, middle row: no stake"}));
    f.press("BtnBetMax");
    QCOMPARE(names(displays), QStringList({"Total credits 168", "Credits bet 32", "Spins 0", "Winnings this hand"}));
    QCOMPARE(names({"lbl1", "lbl8"}),
             QStringList({"Payline 1, middle row: 4 credits", "Payline 8, right column: 4 credits"}));

    f.press("BtnSpin");
    // Payline 1 pays 24 for 1 on its 4 credits.
    QCOMPARE(names(displays), QStringList({"Total credits 264", "Credits bet 32", "Spins 1", "Winnings this hand 96"}));
    QCOMPARE(names({"pic1", "Pic2", "Pic3", "Pic4", "Pic5", "Pic6", "Pic7", "Pic8", "Pic9"}),
             QStringList({"Cell 1, middle left: Bell", "Cell 2, middle centre: Bell", "Cell 3, middle right: Bell",
                          "Cell 4, bottom left: Flag", "Cell 5, bottom centre: Target", "Cell 6, bottom right: Globe",
                          "Cell 7, top left: Target", "Cell 8, top centre: Globe", "Cell 9, top right: Firecracker"}));
    // The value is in the name alone: a screen reader's review does not read descriptions.
    QCOMPARE(f.element("LblTotCred")->accessibleDescription(), QString());
}

void FrmMainAccessibilityTest::eachHandEndsWithOneNoticeOfItsResultAfterItsWinSound()
{
    Fixture f;
    NoticesSaid notices(f.notice(), f.element<QLabel>("LblTotCred"));
    f.press("BtnBetMax");
    QStringList saidBeforeTheSoundEnded;
    f.sound.duringPlay = [&] { saidBeforeTheSoundEnded = notices.said; };
    QCOMPARE(notices.said, QStringList({"Stake 32. Credits 168."}));

    f.press("BtnSpin");
    QCOMPARE(saidBeforeTheSoundEnded, QStringList({"Stake 32. Credits 168."}));
    // Payline 1 pays 24 for 1 on its 4 credits.
    QCOMPARE(notices.said, QStringList({"Stake 32. Credits 168.", "Won 96. Credits 264."}));

    f.press("BtnSpin"); // the last stake again: 264 - 32, and nothing won
    QCOMPARE(notices.said, QStringList({"Stake 32. Credits 168.", "Won 96. Credits 264.", "No win. Credits 232."}));
    QCOMPARE(countOf(f.log, "sound.play"), 1u);
    QCOMPARE(f.notice()->size(), QSize(1, 1));
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Announced from it, never shown.
    QVERIFY(!f.notice()->isVisible());
#else
    // Never shown while renaming: hidden, renamed, shown again.
    QVERIFY(f.notice()->isVisible());
#endif
}

void FrmMainAccessibilityTest::stakesAndNewGameAreNoticed()
{
    Fixture f;
    NoticesSaid notices(f.notice(), f.element<QLabel>("LblTotCred"));
    f.press("BtnBet1");
    f.press("BtnBet1");
    f.window.findChild<QAction *>(QStringLiteral("MnuGame"))->trigger();
    QCOMPARE(notices.said, QStringList({"Stake 1. Credits 199.", "Stake 2. Credits 198.", "New game. Credits 200."}));
}

void FrmMainAccessibilityTest::noticesAroundAWinningHandAreEachTrueWhenSaid_data()
{
    // Menu commands chosen while the win sound plays, and once the hand has
    // ended; then every notice said from the click on "Spin" on, in order.
    QTest::addColumn<QStringList>("duringTheSound");
    QTest::addColumn<QStringList>("afterTheHand");
    QTest::addColumn<QStringList>("notices");
    // Payline 1 pays 24 for 1 on its 4 credits: 168 + 96.
    const QString won = QStringLiteral("Won 96. Credits 264.");
    const QString newGame = QStringLiteral("New game. Credits 200.");
    const QString wonThenNewGame = QStringLiteral("Won 96. Credits 264. New game. Credits 200.");
    QTest::newRow("nothing") << QStringList() << QStringList() << QStringList({won});
    QTest::newRow("New Game after the hand")
        << QStringList() << QStringList({"MnuGame"}) << QStringList({won, newGame});
    QTest::newRow("New Game during the sound")
        << QStringList({"MnuGame"}) << QStringList() << QStringList({wonThenNewGame});
    QTest::newRow("New Game twice during the sound")
        << QStringList({"MnuGame", "MnuGame"}) << QStringList() << QStringList({wonThenNewGame, newGame});
    QTest::newRow("New Game during the sound and after the hand")
        << QStringList({"MnuGame"}) << QStringList({"MnuGame"}) << QStringList({wonThenNewGame, newGame});
    QTest::newRow("About Reelmark during the sound")
        << QStringList({"MnuAbout"}) << QStringList() << QStringList({won});
    QTest::newRow("Quit during the sound") << QStringList({"MnuQuit"}) << QStringList() << QStringList();
    QTest::newRow("New Game, then Quit during the sound")
        << QStringList({"MnuGame", "MnuQuit"}) << QStringList() << QStringList({wonThenNewGame});
}

void FrmMainAccessibilityTest::noticesAroundAWinningHandAreEachTrueWhenSaid()
{
    QFETCH(QStringList, duringTheSound);
    QFETCH(QStringList, afterTheHand);
    QFETCH(QStringList, notices);
    Fixture f;
    const auto choose = [&f](const QStringList &commands) {
        for (const QString &command : commands)
            f.window.findChild<QAction *>(command)->trigger();
    };
    f.press("BtnBetMax");
    f.sound.duringPlay = [&] { choose(duringTheSound); };
    NoticesSaid notice(f.notice(), f.element<QLabel>("LblTotCred"));

    f.press("BtnSpin");
    choose(afterTheHand);

    QCOMPARE(notice.said, notices);
    // Each notice ends with the credits the player then holds.
    for (qsizetype i = 0; i < notice.said.size(); ++i)
        QVERIFY2(notice.said[i].endsWith(QStringLiteral("Credits %1.").arg(notice.creditsShown[i])),
                 qPrintable(notice.said[i] + QStringLiteral(" while the credits showed ") + notice.creditsShown[i]));
}

void FrmMainAccessibilityTest::namesChangeWhenACellComesToRestNotFrameByFrame()
{
    Fixture f;
    f.press("BtnBetMax");
    f.press("BtnSpin");
    // The names each cell and the credits display had at every pause of the
    // next hand (the last stake again), each change noted once.
    std::vector<QWidget *> watched;
    for (const char *name : {"pic1", "Pic2", "Pic3", "Pic4", "Pic5", "Pic6", "Pic7", "Pic8", "Pic9", "LblTotCred"})
        watched.push_back(f.element(name));
    std::vector<QStringList> seen(watched.size());
    f.clock.duringSleep = [&](int) {
        for (std::size_t i = 0; i < watched.size(); ++i)
            if (seen[i].isEmpty() || seen[i].back() != nameOf(watched[i]))
                seen[i] << nameOf(watched[i]);
    };
    f.press("BtnSpin");
    // Cells 1 to 6 and 9 stop on another symbol than before; 7 and 8 on the same.
    const QStringList cellsAtRest = {
        "Cell 1, middle left: Flag", "Cell 2, middle centre: Target",      "Cell 3, middle right: Globe",
        "Cell 4, bottom left: Bell", "Cell 5, bottom centre: Firecracker", "Cell 6, bottom right: Flag",
        "Cell 7, top left: Target",  "Cell 8, top centre: Globe",          "Cell 9, top right: Bell"};
    for (std::size_t i = 0; i < CellCount; ++i) {
        const QString now = nameOf(watched[i]);
        QCOMPARE(now, cellsAtRest[static_cast<qsizetype>(i)]);
        // Before the hand's first pause nothing had come to rest; cell 9 rests after the last pause.
        QVERIFY2(seen[i].size() <= (i == 8 ? 1 : 2), qPrintable(seen[i].join(QStringLiteral(" | "))));
        QVERIFY2(seen[i].size() == 1 || seen[i].back() == now, qPrintable(seen[i].join(QStringLiteral(" | "))));
    }
    // The credits display: 264, then 232 once the stake is taken again, through the whole animation.
    QCOMPARE(seen[9], QStringList({"Total credits 232"}));
}

void FrmMainAccessibilityTest::theFocusStaysOnSpinThroughAHandWithoutMoving()
{
    Fixture f;
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    f.press("BtnBetMax");
    QCOMPARE(QApplication::focusWidget(), f.button("BtnSpin"));
    int focusChanges = 0;
    QWidget *focusDuringTheHand = nullptr;
    connect(qApp, &QApplication::focusChanged, this, [&] { ++focusChanges; });
    f.clock.duringSleep = [&](int) { focusDuringTheHand = QApplication::focusWidget(); };
    QTest::keyClick(f.button("BtnSpin"), Qt::Key_Space);
    QCOMPARE(f.element<QLabel>("lblcount")->text(), QStringLiteral("1"));
    QCOMPARE(focusDuringTheHand, f.button("BtnSpin"));
    QCOMPARE(QApplication::focusWidget(), f.button("BtnSpin"));
    QCOMPARE(focusChanges, 0);
    // So Space plays the next hand.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(f.element<QLabel>("lblcount")->text(), QStringLiteral("2"));
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
}

void FrmMainAccessibilityTest::theFocusGoesToTheFirstEnabledButtonWhenItsOwnStaysDisabled()
{
    Fixture f;
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    // Bet Max disables itself and "Bet 1": "Spin" is the first enabled one.
    f.press("BtnBetMax");
    QCOMPARE(QApplication::focusWidget(), f.button("BtnSpin"));
    // New Game while the win sound plays leaves "Spin" disabled at the hand's end: "Bet 1" takes the focus.
    f.sound.duringPlay = [&] { f.window.findChild<QAction *>(QStringLiteral("MnuGame"))->trigger(); };
    QTest::keyClick(f.button("BtnSpin"), Qt::Key_Space);
    QVERIFY(!f.button("BtnSpin")->isEnabled());
    QCOMPARE(QApplication::focusWidget(), f.button("BtnBet1"));
}

void FrmMainAccessibilityTest::aFocusedBetMaxThatIsDisabledGivesTheFocusToSpinBeforeBet1_data()
{
    QTest::addColumn<QString>("pressed");
    QTest::addColumn<int>("creditsAfter");
    QTest::addColumn<int>("spinsAfter");
    // 64 credits and a last stake of 32: Spin takes it again, the hand pays
    // nothing, and at exactly 32 credits "Bet Max" stays off.
    QTest::newRow("a hand by Spin leaves 32 credits") << "BtnSpin" << 32 << 2;
    // Any stake but the first of a hand turns "Bet Max" off.
    QTest::newRow("a stake by Bet 1") << "BtnBet1" << 63 << 1;
}

// With both "Spin" and "Bet 1" enabled only the order of the two decides:
// "Spin" first.
void FrmMainAccessibilityTest::aFocusedBetMaxThatIsDisabledGivesTheFocusToSpinBeforeBet1()
{
    QFETCH(QString, pressed);
    QFETCH(int, creditsAfter);
    QFETCH(int, spinsAfter);
    Fixture f({NothingInLine, NothingInLine});
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    FrmMainTestPeer::game(f.window).state.TotCred = 96;
    f.press("BtnBetMax");
    QTest::keyClick(f.button("BtnSpin"), Qt::Key_Space);
    QCOMPARE(f.window.game().state.TotCred, 64);
    for (const char *name : {"BtnSpin", "BtnBet1", "BtnBetMax"})
        QVERIFY2(f.button(name)->isEnabled(), name);

    f.button("BtnBetMax")->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), f.button("BtnBetMax"));
    f.pressByAction(qPrintable(pressed));

    // The action clicks after a moment, from the event loop.
    QTRY_COMPARE(f.window.game().state.TotCred, creditsAfter);
    QCOMPARE(f.window.game().state.SpinCount, spinsAfter);
    QVERIFY(!f.button("BtnBetMax")->isEnabled());
    QVERIFY(f.button("BtnSpin")->isEnabled());
    QVERIFY(f.button("BtnBet1")->isEnabled());
    QCOMPARE(QApplication::focusWidget(), f.button("BtnSpin"));
}

void FrmMainAccessibilityTest::aDisabledButtonThatKeptTheFocusLooksLikeAnyDisabledButton()
{
    Fixture f;
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    QPushButton *spin = f.button("BtnSpin");
    const QImage disabledUnfocused = spin->grab().toImage();
    f.press("BtnBetMax");
    const QImage enabledFocused = spin->grab().toImage();
    QImage duringTheHand;
    f.clock.duringSleep = [&](int) {
        if (duringTheHand.isNull())
            duringTheHand = spin->grab().toImage();
    };
    QTest::keyClick(spin, Qt::Key_Space);
    QVERIFY(spin->hasFocus());
    QCOMPARE(duringTheHand, disabledUnfocused);
    // The focus ring shows again once the hand has ended.
    QCOMPARE(spin->grab().toImage(), enabledFocused);
    QCOMPARE(enabledFocused.pixelColor(3, enabledFocused.height() / 2), QColor(Qt::black));
}

void FrmMainAccessibilityTest::leavingTheAboutWindowGivesTheFocusBackToTheMainWindow_data()
{
    QTest::addColumn<bool>("byCloseBox");
    QTest::newRow("Goto Reelmark") << false;
    QTest::newRow("close box") << true;
}

void FrmMainAccessibilityTest::leavingTheAboutWindowGivesTheFocusBackToTheMainWindow()
{
    QFETCH(bool, byCloseBox);
    Fixture f;
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    f.button("BtnBetMax")->setFocus(Qt::TabFocusReason);
    f.window.findChild<QAction *>(QStringLiteral("MnuAbout"))->trigger();
    QWidget *about = f.window.aboutWindow();
    QVERIFY(QTest::qWaitForWindowActive(about));
    QTRY_COMPARE(QApplication::focusWidget(), about->findChild<QPushButton *>(QStringLiteral("btnReturn")));
    if (byCloseBox)
        about->close();
    else
        QTest::keyClick(about->findChild<QPushButton *>(QStringLiteral("btnReturn")), Qt::Key_Space);
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    QTRY_COMPARE(QApplication::focusWidget(), f.button("BtnBetMax"));
}

QTEST_MAIN(FrmMainAccessibilityTest)
#include "FrmMainAccessibilityTest.moc"
