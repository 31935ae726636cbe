// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/about/FrmAbout.h"
#include "tests/kit/fixtures/DesignedLook.h"
#include "tests/kit/fixtures/MainWindowFixture.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

using namespace reelmark;

namespace {

struct AboutFixture : MainWindowFixture {
    AboutFixture()
    {
        window.show();
        window.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &window);
    }
    QWidget *openAbout()
    {
        window.findChild<QAction *>(QStringLiteral("MnuAbout"))->trigger();
        return window.aboutWindow();
    }
    // A dialog counts as active while its main window is; this waits for the window itself.
    static bool becomesActive(QWidget *w)
    {
        return QTest::qWaitFor([w] { return QApplication::activeWindow() == w; });
    }
    static QList<FrmAbout *> aboutWindows()
    {
        QList<FrmAbout *> found;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *about = qobject_cast<FrmAbout *>(w))
                found << about;
        return found;
    }
};

} // namespace

class FrmAboutTest : public QObject {
    Q_OBJECT

private slots:
    void theWindowIsAFixedWhiteDialogAtItsPlace();
    void everyElementIsNamedForAssistiveToolsAndOnlyTheButtonTakesFocus();
    void picturesAreTransparentAroundTheFlagAndBell();
    void choosingAboutAgainShowsTheSameWindow();
    void gotoReelmarkHidesItAndActivatesTheMainWindow();
    void theCloseBoxClosesItAndTheNextOneOpensAtItsPlace();
    void theButtonHoldsTheFocusAndNeitherEnterNorEscapeActs();
    void theMainWindowWorksWhileItIsOpenAndNeverChangesIt();
};

void FrmAboutTest::theWindowIsAFixedWhiteDialogAtItsPlace()
{
    AboutFixture f;
    QWidget *about = f.openAbout();
    QVERIFY(about != nullptr);
    QVERIFY(AboutFixture::becomesActive(about));
    QCOMPARE(about->objectName(), QStringLiteral("frmAbout"));
    QCOMPARE(about->windowTitle(), QStringLiteral("About REELMARK Version 1.0"));
    QVERIFY(about->isWindow());
    QCOMPARE(about->windowType(), Qt::Dialog);
    const Qt::WindowFlags flags = about->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QCOMPARE(about->size(), QSize(491, 256));
    QCOMPARE(about->minimumSize(), about->maximumSize());
    QCOMPARE(about->pos(), QPoint(73, 99));
    QCOMPARE(about->windowModality(), Qt::NonModal);
    QVERIFY(about->findChild<QMenuBar *>() == nullptr);
    QCOMPARE(about->grab().toImage().pixelColor(200, 150), QColor(Qt::white));
    QVERIFY(f.window.isVisible());
    QVERIFY(f.window.isEnabled());
}

void FrmAboutTest::everyElementIsNamedForAssistiveToolsAndOnlyTheButtonTakesFocus()
{
    AboutFixture f;
    QWidget *about = f.openAbout();
    for (const designed::Element &e : designed::aboutWindow()) {
        QWidget *widget = about->findChild<QWidget *>(e.name);
        QVERIFY2(widget != nullptr, qPrintable(e.name));
        QVERIFY2(!widget->accessibleName().isEmpty(), qPrintable(e.name));
        const bool takesFocus = widget->focusPolicy() != Qt::NoFocus;
        QCOMPARE(takesFocus, e.kind == designed::Kind::Button);
    }
}

void FrmAboutTest::picturesAreTransparentAroundTheFlagAndBell()
{
    AboutFixture f;
    QWidget *about = f.openAbout();
    const QImage shot = about->grab().toImage();
    const qreal ratio = shot.devicePixelRatio();
    auto at = [&](int x, int y) { return shot.pixelColor(static_cast<int>(x * ratio), static_cast<int>(y * ratio)); };
    // The corners of both stretched pictures show the white window; their middles do not.
    QCOMPARE(at(486, 100), QColor(Qt::white));
    QCOMPARE(at(394, 10), QColor(Qt::white));
    QCOMPARE(at(86, 95), QColor(Qt::white));
    QVERIFY(at(440, 60) != QColor(Qt::white));
    QVERIFY(at(48, 40) != QColor(Qt::white));
}

void FrmAboutTest::choosingAboutAgainShowsTheSameWindow()
{
    AboutFixture f;
    QWidget *first = f.openAbout();
    QWidget *second = f.openAbout();
    QCOMPARE(second, first);
    QCOMPARE(AboutFixture::aboutWindows().size(), 1);
    QVERIFY(first->isVisible());
}

void FrmAboutTest::gotoReelmarkHidesItAndActivatesTheMainWindow()
{
    AboutFixture f;
    QWidget *about = f.openAbout();
    QVERIFY(AboutFixture::becomesActive(about));
    about->move(200, 150);
    QTest::mouseClick(about->findChild<QPushButton *>(QStringLiteral("btnReturn")), Qt::LeftButton);
    QVERIFY(!about->isVisible());
    QVERIFY(f.window.isVisible());
    QVERIFY(AboutFixture::becomesActive(&f.window));

    // Shown again: the same window, where it was left.
    QCOMPARE(f.openAbout(), about);
    QVERIFY(about->isVisible());
    QCOMPARE(about->pos(), QPoint(200, 150));
    QCOMPARE(AboutFixture::aboutWindows().size(), 1);
}

void FrmAboutTest::theCloseBoxClosesItAndTheNextOneOpensAtItsPlace()
{
    AboutFixture f;
    QPointer<QWidget> about = f.openAbout();
    about->move(200, 150);
    QVERIFY(about->close());
    QTRY_VERIFY(about.isNull());
    QVERIFY(f.window.aboutWindow() == nullptr);
    QVERIFY(f.window.isVisible());

    QWidget *again = f.openAbout();
    QVERIFY(again != nullptr);
    QCOMPARE(again->pos(), QPoint(73, 99));
    QCOMPARE(AboutFixture::aboutWindows().size(), 1);
}

void FrmAboutTest::theButtonHoldsTheFocusAndNeitherEnterNorEscapeActs()
{
    AboutFixture f;
    QWidget *about = f.openAbout();
    QVERIFY(AboutFixture::becomesActive(about));
    auto *button = about->findChild<QPushButton *>(QStringLiteral("btnReturn"));
    QTRY_COMPARE(QApplication::focusWidget(), button);
    QTest::mouseClick(about->findChild<QLabel *>(QStringLiteral("lblTitle")), Qt::LeftButton);
    QTest::mouseClick(about, Qt::LeftButton, {}, QPoint(250, 150));
    QTest::keyClick(about, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), button);
    QTest::keyClick(about, Qt::Key_Escape);
    QTest::keyClick(about, Qt::Key_Return);
    QVERIFY(about->isVisible());

    f.window.activateWindow();
    QVERIFY(AboutFixture::becomesActive(&f.window));
    about->activateWindow();
    QVERIFY(AboutFixture::becomesActive(about));
    QTRY_COMPARE(QApplication::focusWidget(), button);
}

void FrmAboutTest::theMainWindowWorksWhileItIsOpenAndNeverChangesIt()
{
    AboutFixture f;
    QWidget *about = f.openAbout();
    QVERIFY(AboutFixture::becomesActive(about));
    const QImage before = about->grab().toImage();
    QTest::mouseClick(f.element<QPushButton>("BtnBet1"), Qt::LeftButton);
    QTest::mouseClick(f.element<QPushButton>("BtnBet1"), Qt::LeftButton);
    QCOMPARE(f.window.game().state.CreBet, 2);
    f.window.findChild<QAction *>(QStringLiteral("MnuGame"))->trigger();
    QTest::mouseClick(f.element<QPushButton>("BtnBetMax"), Qt::LeftButton);
    QCOMPARE(f.window.game().state.CreBet, 32);
    QVERIFY(about->isVisible());
    QCOMPARE(about->pos(), QPoint(73, 99));
    QCOMPARE(about->grab().toImage(), before);
}

QTEST_MAIN(FrmAboutTest)
#include "FrmAboutTest.moc"
