// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/kit/fixtures/DesignedLook.h"
#include "tests/kit/fixtures/MainWindowFixture.h"

#include <QAction>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

#include <climits>

using namespace reelmark;

namespace {

int stackingIndex(const QWidget *widget)
{
    return widget->parentWidget()->children().indexOf(widget);
}

} // namespace

class MainWindowLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void windowIsFixedBlueAndPlacedWithItsCaptionAndIcon();
    void menuBarHasFileAndHelpWithTheirItems();
    void picturesAndButtonsLieAboveLabelsAndTracksBetweenBackdropAndOutline();
    void textFitsItsBoxAtTheLargestValues_data();
    void textFitsItsBoxAtTheLargestValues();
    void noButtonHasTheFocusAtStartAndTabFollowsTheButtonRow();
    void buttonsDisplaysAndIndicatorsHaveAccessibleNames();
};

void MainWindowLayoutTest::windowIsFixedBlueAndPlacedWithItsCaptionAndIcon()
{
    MainWindowFixture f;
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    QCOMPARE(f.window.objectName(), QStringLiteral("FrmMain"));
    QCOMPARE(f.window.windowTitle(), QStringLiteral("Reelhall"));
    QCOMPARE(f.client()->size(), QSize(591, 382));
    QCOMPARE(f.client()->y(), f.window.menuBar()->height());
    QCOMPARE(f.window.height(), f.window.menuBar()->height() + 382);
    QCOMPARE(f.window.minimumSize(), f.window.maximumSize());
    QVERIFY(!(f.window.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(f.window.windowFlags() & Qt::WindowTitleHint);
    QCOMPARE(f.window.pos(), QPoint(24, 68));
    QCOMPARE(f.client()->palette().color(QPalette::Window), QColor(0x00, 0x00, 0xFF));
    const QList<QSize> iconSizes = f.window.windowIcon().availableSizes();
    QVERIFY(iconSizes.contains(QSize(16, 16)));
    QVERIFY(iconSizes.contains(QSize(32, 32)));
}

void MainWindowLayoutTest::menuBarHasFileAndHelpWithTheirItems()
{
    MainWindowFixture f;
    const QList<QAction *> menus = f.window.menuBar()->actions();
    QCOMPARE(menus.size(), 2);
    QCOMPARE(menus[0]->text(), QStringLiteral("File"));
    QCOMPARE(menus[0]->menu()->objectName(), QStringLiteral("mNUFILE"));
    QCOMPARE(menus[1]->text(), QStringLiteral("Help"));
    QCOMPARE(menus[1]->menu()->objectName(), QStringLiteral("MnuHelp"));

    struct Item {
        QString name, caption, shortcut;
    };
    const QList<QList<Item>> expected = {
        {{"MnuGame", "New Game", "Ctrl+N"}, {"MnuQuit", "Quit", "Ctrl+Q"}},
        {{"MnuAbout", "About Reelmark", ""}},
    };
    for (int m = 0; m < 2; ++m) {
        const QList<QAction *> items = menus[m]->menu()->actions();
        QCOMPARE(items.size(), expected[m].size());
        for (int i = 0; i < items.size(); ++i) {
            QCOMPARE(items[i]->objectName(), expected[m][i].name);
            QCOMPARE(items[i]->text(), expected[m][i].caption);
            QCOMPARE(items[i]->shortcut().toString(), expected[m][i].shortcut);
            QVERIFY(!items[i]->isCheckable());
            QVERIFY(!items[i]->isSeparator());
        }
    }
}

void MainWindowLayoutTest::picturesAndButtonsLieAboveLabelsAndTracksBetweenBackdropAndOutline()
{
    MainWindowFixture f;
    int highestBelow = -1;
    int lowestAbove = INT_MAX;
    for (const designed::Element &e : designed::mainWindow()) {
        const int index = stackingIndex(f.element(e.name.toStdString()));
        if (e.kind == designed::Kind::PictureBox || e.kind == designed::Kind::Button)
            lowestAbove = std::min(lowestAbove, index);
        else
            highestBelow = std::max(highestBelow, index);
    }
    QVERIFY(highestBelow < lowestAbove);

    const int backdrop = stackingIndex(f.element("Shape1"));
    const int outline = stackingIndex(f.element("Shape4"));
    for (int n = 1; n <= 14; ++n) {
        const int track = stackingIndex(f.element(QStringLiteral("Line%1").arg(n).toStdString()));
        QVERIFY(backdrop < track);
        QVERIFY(track < outline);
    }
    const int logo = stackingIndex(f.element("Image1"));
    QVERIFY(logo < stackingIndex(f.element("Label7")));
    QVERIFY(logo < stackingIndex(f.element("Label13")));
    const int panel = stackingIndex(f.element("Shape3"));
    for (const char *name : {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label8", "Label9", "Label10",
                             "Label11", "Label14"})
        QVERIFY2(panel < stackingIndex(f.element(name)), name);
}

void MainWindowLayoutTest::textFitsItsBoxAtTheLargestValues_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::newRow("credits, five digits") << "LblTotCred"
                                          << "32767";
    QTest::newRow("spins, five digits") << "lblcount"
                                        << "32767";
    QTest::newRow("bet, full stake") << "lblcrebet"
                                     << "32";
    QTest::newRow("winnings, largest payout") << "lblwinhand"
                                              << "3200";
    for (const designed::Element &e : designed::mainWindow())
        if ((e.kind == designed::Kind::Label || e.kind == designed::Kind::Button) && !e.caption.isEmpty())
            QTest::newRow(qPrintable(e.name)) << e.name << e.caption;
}

void MainWindowLayoutTest::textFitsItsBoxAtTheLargestValues()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    MainWindowFixture f;
    QWidget *widget = f.element(name.toStdString());
    const QFontMetrics metrics(widget->font());
    QRect room = widget->rect();
    if (auto *label = qobject_cast<QLabel *>(widget))
        room = label->contentsRect();
    const int width = metrics.horizontalAdvance(text);
    QVERIFY2(width <= room.width(), qPrintable(QStringLiteral("%1 px wide in %2").arg(width).arg(room.width())));
    // The ink from the top of the box, where labels write.
    const QRect ink = metrics.tightBoundingRect(text);
    const int bottom = metrics.ascent() + ink.bottom() + 1;
    QVERIFY2(bottom <= room.height(),
             qPrintable(QStringLiteral("ink ends %1 px down in %2").arg(bottom).arg(room.height())));
}

void MainWindowLayoutTest::noButtonHasTheFocusAtStartAndTabFollowsTheButtonRow()
{
    MainWindowFixture f;
    f.window.show();
    f.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    auto *bet1 = f.element<QPushButton>("BtnBet1");
    auto *betMax = f.element<QPushButton>("BtnBetMax");
    QVERIFY(qobject_cast<QPushButton *>(QApplication::focusWidget()) == nullptr);
    QCOMPARE(bet1->nextInFocusChain(), betMax);
    QCOMPARE(betMax->nextInFocusChain(), f.element<QPushButton>("BtnSpin"));
}

void MainWindowLayoutTest::buttonsDisplaysAndIndicatorsHaveAccessibleNames()
{
    MainWindowFixture f;
    const QList<QPair<QString, QString>> expected = {
        {"BtnBet1", "Bet 1"},
        {"BtnBetMax", "Bet Max"},
        {"BtnSpin", "Spin"},
        // A display's name is its caption and its value; the spin and winnings displays show none yet.
        {"LblTotCred", "Total credits 200"},
        {"lblcrebet", "Credits bet 0"},
        {"lblcount", "Spins"},
        {"lblwinhand", "Winnings this hand"},
    };
    for (const auto &[name, accessible] : expected)
        QCOMPARE(f.element(name.toStdString())->accessibleName(), accessible);
    for (const char *name : {"lbl1", "lbl2", "lbl3", "lbl4", "Lbl5", "lbl6", "lbl7", "lbl8"}) {
        QWidget *indicator = f.element(name);
        QVERIFY(indicator->accessibleName().startsWith(
            QStringLiteral("Payline %1").arg(indicator->property("text").toString())));
        QVERIFY(indicator->accessibleName().endsWith(QStringLiteral(": no stake")));
    }
    for (const char *name : {"pic1", "Pic2", "Pic3", "Pic4", "Pic5", "Pic6", "Pic7", "Pic8", "Pic9"})
        QVERIFY(f.element(name)->accessibleName().startsWith(QStringLiteral("Cell ")));
}

QTEST_MAIN(MainWindowLayoutTest)
#include "MainWindowLayoutTest.moc"
