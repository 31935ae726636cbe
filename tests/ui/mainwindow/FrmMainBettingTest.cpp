// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Bet 1 and Bet Max in the main window: the stake, the counters and the
// payline indicators they show, and the clicks disabled buttons take.

#include "game/LineBetColour.h"
#include "tests/kit/fixtures/DesignedLook.h"
#include "tests/kit/fixtures/MainWindowFixture.h"
#include "ui/mainwindow/MainWindowLayout.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace reelmark;

namespace {

using designed::Green;
using designed::Grey;
using designed::Pink;
using designed::Red;
using designed::White;

// Adds to the main window fixture what these tests need to play as a person would: real mouse
// clicks in, and label texts, button states and screen pixels out. The constructor waits for the
// window to be exposed because the indicator colours are read from a picture of the window.
struct ShownFixture : MainWindowFixture {
    ShownFixture()
    {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    // Sends a press and release to the middle of the button, so the button's own enabled state
    // decides whether the click counts.
    void click(std::string_view button) { QTest::mouseClick(element<QPushButton>(button), Qt::LeftButton); }
    QString text(std::string_view label) const { return element<QLabel>(label)->text(); }
    bool enabled(std::string_view button) const { return element<QPushButton>(button)->isEnabled(); }
    // Paylines count from 1 while the name table counts from 0, so payline 1 reads entry 0.
    // Nothing checks the range: callers must stay within 1 to 8.
    QColor indicatorOnScreen(int payline) const
    {
        const std::string_view name = IndicatorNames[static_cast<std::size_t>(payline - 1)];
        // The place comes from the designed look, not from the widget, so the colour is sought
        // where the design puts the indicator.
        const QRect box =
            designed::mainElement(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()))).box;
        // One pixel, three in and three down from the box's top left corner, stands for the whole
        // indicator. A new shot is taken at each call, so the colour is that of the present
        // moment.
        return ClientShot(client()).at(box.x() + 3, box.y() + 3);
    }
};

} // namespace

using Colours = QList<QColor>;

// Each test function builds its own window, so no stake carries over from one data row or test to
// the next.
class FrmMainBettingTest : public QObject {
    Q_OBJECT

private slots:
    void betMaxFromAFreshGameStakesThirtyTwo();
    void bet1ThirtyTwoTimesBuildsTheFullStake_data();
    void bet1ThirtyTwoTimesBuildsTheFullStake();
    void indicatorsTellAssistiveToolsTheirLineBet_data();
    void indicatorsTellAssistiveToolsTheirLineBet();
    void bet1WithNoCreditsShowsOutOfMoneyAndChangesNoCounter();
    void disabledButtonsTakeNoClicks();
};

void FrmMainBettingTest::betMaxFromAFreshGameStakesThirtyTwo()
{
    ShownFixture f;
    f.click("BtnBetMax");
    // Eight lines at four credits each make 32, which leaves 168 of the 200 starting credits.
    QCOMPARE(f.window.game().state.CreBet, 32);
    QCOMPARE(f.window.game().state.TotCred, 168);
    QCOMPARE(f.text("lblcrebet"), QStringLiteral("32"));
    QCOMPARE(f.text("LblTotCred"), QStringLiteral("168"));
    for (int payline = 1; payline <= 8; ++payline)
        QCOMPARE(f.indicatorOnScreen(payline), Pink);
    QVERIFY(!f.enabled("BtnBet1"));
    QVERIFY(!f.enabled("BtnBetMax"));
    QVERIFY(f.enabled("BtnSpin"));
    QVERIFY(f.messages.messages.empty());
}

void FrmMainBettingTest::bet1ThirtyTwoTimesBuildsTheFullStake_data()
{
    // Indicator colours after that many presses: the stake dealt one credit at a time to lines 1..8.
    QTest::addColumn<int>("presses");
    // White stands for one credit on a line, Green for two, Red for three, Pink for four and Grey
    // for none.
    QTest::addColumn<Colours>("colours");
    QTest::newRow("1") << 1 << Colours{White, Grey, Grey, Grey, Grey, Grey, Grey, Grey};
    QTest::newRow("2") << 2 << Colours{White, White, Grey, Grey, Grey, Grey, Grey, Grey};
    QTest::newRow("7") << 7 << Colours{White, White, White, White, White, White, White, Grey};
    QTest::newRow("9") << 9 << Colours{Green, White, White, White, White, White, White, White};
    QTest::newRow("16") << 16 << Colours{Green, Green, Green, Green, Green, Green, Green, Green};
    QTest::newRow("17") << 17 << Colours{Red, Green, Green, Green, Green, Green, Green, Green};
    QTest::newRow("28") << 28 << Colours{Pink, Pink, Pink, Pink, Red, Red, Red, Red};
    QTest::newRow("31") << 31 << Colours{Pink, Pink, Pink, Pink, Pink, Pink, Pink, Red};
    QTest::newRow("32") << 32 << Colours{Pink, Pink, Pink, Pink, Pink, Pink, Pink, Pink};
}

void FrmMainBettingTest::bet1ThirtyTwoTimesBuildsTheFullStake()
{
    QFETCH(int, presses);
    QFETCH(Colours, colours);
    ShownFixture f;
    for (int press = 1; press <= presses; ++press) {
        f.click("BtnBet1");
        QCOMPARE(f.text("lblcrebet"), QString::number(press));
        QCOMPARE(f.text("LblTotCred"), QString::number(200 - press));
        // A single credit staked already rules out Bet Max, while Bet 1 stays enabled until press
        // 32 fills the stake.
        QVERIFY(!f.enabled("BtnBetMax"));
        QVERIFY(f.enabled("BtnSpin"));
        QCOMPARE(f.enabled("BtnBet1"), press < 32);
    }
    for (int payline = 1; payline <= 8; ++payline)
        QCOMPARE(f.indicatorOnScreen(payline), colours[payline - 1]);

    // Both ways to a full stake must end in the same game, including which buttons are available.
    if (presses == 32) {
        ShownFixture betMax;
        betMax.click("BtnBetMax");
        QCOMPARE(f.window.game().state, betMax.window.game().state);
        QCOMPARE(f.window.game().availability, betMax.window.game().availability);
    }
}

void FrmMainBettingTest::indicatorsTellAssistiveToolsTheirLineBet_data()
{
    // The stake is dealt one credit at a time to lines 1..8 and round again.
    QTest::addColumn<int>("presses");
    QTest::addColumn<bool>("newGameAfter");
    QTest::addColumn<QStringList>("stakes");
    // Joining two of these runs gives one text for each of the eight lines: one "2 credits" and
    // seven "1 credit" for nine presses.
    const auto times = [](qsizetype count, const char *text) { return QStringList(count, QString::fromLatin1(text)); };
    QTest::newRow("fresh game") << 0 << false << times(8, "no stake");
    QTest::newRow("1 credit") << 1 << false << times(1, "1 credit") + times(7, "no stake");
    QTest::newRow("9 credits") << 9 << false << times(1, "2 credits") + times(7, "1 credit");
    QTest::newRow("28 credits") << 28 << false << times(4, "4 credits") + times(4, "3 credits");
    QTest::newRow("32 credits, then New Game") << 32 << true << times(8, "no stake");
}

void FrmMainBettingTest::indicatorsTellAssistiveToolsTheirLineBet()
{
    QFETCH(int, presses);
    QFETCH(bool, newGameAfter);
    QFETCH(QStringList, stakes);
    ShownFixture f;
    for (int press = 1; press <= presses; ++press)
        f.click("BtnBet1");
    if (newGameAfter)
        f.window.findChild<QAction *>(QStringLiteral("MnuGame"))->trigger();
    // "Payline 1, middle row: 4 credits": the stake follows the payline in the name.
    QStringList shown;
    // The order is that of the paylines, since the texts are compared with the expected stakes by
    // position. A name without ": " would give an empty text and fail the comparison.
    for (const char *name : {"lbl1", "lbl2", "lbl3", "lbl4", "Lbl5", "lbl6", "lbl7", "lbl8"})
        shown << f.element(name)->accessibleName().section(QStringLiteral(": "), 1);
    QCOMPARE(shown, stakes);
}

void FrmMainBettingTest::bet1WithNoCreditsShowsOutOfMoneyAndChangesNoCounter()
{
    ShownFixture f;
    // A hand has just left the player one credit: only "Bet 1" is available.
    Game &game = FrmMainTestPeer::game(f.window);
    // Writing to the game does not redraw the window, so the credits label and Bet Max are set by
    // hand to match it.
    game.state.TotCred = 1;
    game.availability = {true, false, false};
    f.window.display().showCredits(1);
    f.window.display().setButton(GameButton::BetMax, false);

    f.click("BtnBet1");
    QCOMPARE(f.text("LblTotCred"), QStringLiteral("0"));
    QCOMPARE(f.text("lblcrebet"), QStringLiteral("1"));
    // Bet 1 stays enabled at zero credits: it is the next press that finds the credits gone and
    // reports it.
    QVERIFY(f.enabled("BtnBet1"));
    QVERIFY(f.enabled("BtnSpin"));
    QVERIFY(f.messages.messages.empty());

    // A copy, so that the press below cannot alter what it is compared with.
    const GameState before = f.window.game().state;
    f.click("BtnBet1");
    QCOMPARE(f.messages.messages.size(), std::size_t{1});
    QCOMPARE(f.messages.messages[0].text, std::string("You Are Out Of Money"));
    QCOMPARE(f.messages.messages[0].title, std::string("Reelmark"));
    QCOMPARE(f.messages.messages[0].style, MessageStyle::Plain);
    QCOMPARE(f.window.game().state, before);
    QVERIFY(!f.enabled("BtnBet1"));
    QVERIFY(f.enabled("BtnSpin"));
    QCOMPARE(f.text("LblTotCred"), QStringLiteral("0"));
    QCOMPARE(f.text("lblcrebet"), QStringLiteral("1"));
}

void FrmMainBettingTest::disabledButtonsTakeNoClicks()
{
    ShownFixture f;
    f.click("BtnBetMax");
    // Taken at the full stake of 32: had either click below been accepted, the game would no
    // longer equal this copy or the label would no longer read 32.
    const GameState afterStake = f.window.game().state;
    f.click("BtnBetMax");
    f.click("BtnBet1");
    QCOMPARE(f.window.game().state, afterStake);
    QCOMPARE(f.text("lblcrebet"), QStringLiteral("32"));
}

// Supplies the program's main function with a QApplication, which widgets need. The moc include
// after it is required because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(FrmMainBettingTest)
#include "FrmMainBettingTest.moc"
