// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MainWindowFixture.h"
#include "ui/FontFaces.h"
#include "ui/ImageControl.h"
#include "ui/LineControl.h"
#include "ui/MainWindowLayout.h"
#include "ui/PictureBox.h"
#include "ui/QtColour.h"
#include "ui/ShapeControl.h"

#include <QAction>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace reelmark;

Q_DECLARE_METATYPE(const ElementRecord *)

namespace {

QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// What the window shows at start where start-up changes the element's initial text.
QString textAtStart(const ElementRecord &e) { return e.name == "LblTotCred" ? QStringLiteral("200") : qs(e.text); }

int stackingIndex(const QWidget *widget) { return widget->parentWidget()->children().indexOf(widget); }

} // namespace

class MainWindowLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void everyElementMatchesTheLayoutAtStart_data();
    void everyElementMatchesTheLayoutAtStart();
    void windowIsFixedBlueAndPlacedWithItsCaptionAndIcon();
    void menuBarHasFileAndHelpWithTheirItems();
    void picturesAndButtonsLieAboveLabelsAndTracksBetweenBackdropAndOutline();
    void textFitsItsBoxAtTheLargestValues_data();
    void textFitsItsBoxAtTheLargestValues();
    void noButtonHasTheFocusAtStartAndTabFollowsTheButtonRow();
    void buttonsDisplaysAndIndicatorsHaveAccessibleNames();
};

void MainWindowLayoutTest::everyElementMatchesTheLayoutAtStart_data()
{
    QTest::addColumn<const ElementRecord *>("element");
    for (const ElementRecord &e : MainWindowElements)
        QTest::newRow(e.name.data()) << &e;
}

void MainWindowLayoutTest::everyElementMatchesTheLayoutAtStart()
{
    QFETCH(const ElementRecord *, element);
    const ElementRecord &e = *element;
    MainWindowFixture f;
    QWidget *widget = f.element(e.name);
    QVERIFY2(widget != nullptr, e.name.data());
    QCOMPARE(widget->parentWidget(), f.client());
    QCOMPARE(widget->geometry(), QRect(e.box.x, e.box.y, e.box.width, e.box.height));
    QCOMPARE(widget->isVisibleTo(&f.window), e.visible);

    switch (e.kind) {
    case ElementKind::Label: {
        auto *label = qobject_cast<QLabel *>(widget);
        QVERIFY(label != nullptr);
        QCOMPARE(label->text(), textAtStart(e));
        QCOMPARE(label->palette().color(QPalette::WindowText), toQColor(e.foreground));
        QCOMPARE(label->autoFillBackground(), e.opaque);
        if (e.opaque)
            QCOMPARE(label->palette().color(QPalette::Window), toQColor(e.background));
        QCOMPARE(label->frameShape() == QFrame::Box, e.edge == Edge::Single);
        const Qt::Alignment horizontal = e.align == TextAlign::Centre ? Qt::AlignHCenter : Qt::AlignLeft;
        QCOMPARE(label->alignment(), Qt::AlignTop | horizontal);
        QCOMPARE(label->font().pixelSize(), e.font.pixelSize);
        QVERIFY(label->font().bold());
        QCOMPARE(label->font().italic(), e.font.italic);
        QCOMPARE(QFontInfo(label->font()).family(), fontFamily(e.font.face));
        break;
    }
    case ElementKind::PictureBox: {
        auto *box = qobject_cast<PictureBox *>(widget);
        QVERIFY(box != nullptr);
        QCOMPARE(box->edge(), e.edge);
        QCOMPARE(box->picture().isNull(), e.picture == Picture::None);
        if (e.edge == Edge::Sunken)
            QCOMPARE(box->inside().size(), QSize(37, 37));
        break;
    }
    case ElementKind::Image: {
        auto *image = qobject_cast<ImageControl *>(widget);
        QVERIFY(image != nullptr);
        QVERIFY(!image->picture().isNull());
        QCOMPARE(image->picture().deviceIndependentSize().toSize(), image->inside().size());
        QVERIFY(image->testAttribute(Qt::WA_TransparentForMouseEvents));
        break;
    }
    case ElementKind::Line: {
        auto *line = qobject_cast<LineControl *>(widget);
        QVERIFY(line != nullptr);
        QCOMPARE(line->from(), QPoint(e.from.x, e.from.y));
        QCOMPARE(line->to(), QPoint(e.to.x, e.to.y));
        QCOMPARE(line->colour(), QColor(0xFF, 0x00, 0x00));
        break;
    }
    case ElementKind::Shape: {
        auto *shape = qobject_cast<ShapeControl *>(widget);
        QVERIFY(shape != nullptr);
        QCOMPARE(shape->border(), toQColor(e.foreground));
        QCOMPARE(shape->borderWidth(), e.borderWidth);
        QCOMPARE(shape->fill().has_value(), e.opaque);
        if (e.opaque)
            QCOMPARE(*shape->fill(), toQColor(e.background));
        QCOMPARE(shape->rounded(), e.rounded);
        break;
    }
    case ElementKind::Button: {
        auto *button = qobject_cast<QPushButton *>(widget);
        QVERIFY(button != nullptr);
        QCOMPARE(button->text(), qs(e.text));
        QCOMPARE(button->isEnabled(), e.enabled);
        QVERIFY(!button->isDefault());
        QVERIFY(!button->autoDefault());
        QCOMPARE(button->font().pixelSize(), e.font.pixelSize);
        QVERIFY(button->font().bold());
        QCOMPARE(button->font().italic(), e.font.italic);
        QCOMPARE(QFontInfo(button->font()).family(), fontFamily(e.font.face));
        QCOMPARE(button->palette().color(QPalette::Active, QPalette::ButtonText), QColor(Qt::black));
        break;
    }
    }
}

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
    for (const ElementRecord &e : MainWindowElements) {
        const int index = stackingIndex(f.element(e.name));
        if (e.kind == ElementKind::PictureBox || e.kind == ElementKind::Button)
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
    for (const char *name : {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label8", "Label9",
                             "Label10", "Label11", "Label14"})
        QVERIFY2(panel < stackingIndex(f.element(name)), name);
}

void MainWindowLayoutTest::textFitsItsBoxAtTheLargestValues_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::newRow("credits, five digits") << "LblTotCred" << "32767";
    QTest::newRow("spins, five digits") << "lblcount" << "32767";
    QTest::newRow("bet, full stake") << "lblcrebet" << "32";
    QTest::newRow("winnings, largest payout") << "lblwinhand" << "3200";
    for (const ElementRecord &e : MainWindowElements)
        if ((e.kind == ElementKind::Label || e.kind == ElementKind::Button) && !e.text.empty())
            QTest::newRow(e.name.data()) << qs(e.name) << qs(e.text);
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
    QVERIFY2(bottom <= room.height(), qPrintable(QStringLiteral("ink ends %1 px down in %2").arg(bottom).arg(room.height())));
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
        {"BtnBet1", "Bet 1"},           {"BtnBetMax", "Bet Max"},       {"BtnSpin", "Spin"},
        {"LblTotCred", "Total credits"}, {"lblcrebet", "Credits bet"},  {"lblcount", "Spins"},
        {"lblwinhand", "Winnings this hand"},
    };
    for (const auto &[name, accessible] : expected)
        QCOMPARE(f.element(name.toStdString())->accessibleName(), accessible);
    for (const std::string_view name : IndicatorNames) {
        QWidget *indicator = f.element(name);
        QVERIFY(indicator->accessibleName().startsWith(QStringLiteral("Payline %1").arg(indicator->property("text").toString())));
        QCOMPARE(indicator->accessibleDescription(), QStringLiteral("no stake"));
    }
    QCOMPARE(f.element("LblTotCred")->accessibleDescription(), QStringLiteral("200"));
    for (const std::string_view name : CellNames)
        QVERIFY(f.element(name)->accessibleName().startsWith(QStringLiteral("Cell ")));
}

QTEST_MAIN(MainWindowLayoutTest)
#include "MainWindowLayoutTest.moc"
