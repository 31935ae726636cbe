// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/kit/fixtures/MainWindowFixture.h"
#include "ui/about/FrmAbout.h"

#include <QAction>
#include <QLabel>
#include <QtTest>

using namespace reelmark;

// The texts that show the version, as the player reads them in both windows.
class VersionTextsTest : public QObject {
    Q_OBJECT

private slots:
    void bothWindowsShowVersionOnePointZero();
};

void VersionTextsTest::bothWindowsShowVersionOnePointZero()
{
    MainWindowFixture f;
    f.window.show();
    QCOMPARE(f.element<QLabel>("Label13")->text(), QStringLiteral("Version 1.0"));

    f.window.findChild<QAction *>(QStringLiteral("MnuAbout"))->trigger();
    QWidget *about = f.window.aboutWindow();
    QVERIFY(about != nullptr);
    QCOMPARE(about->windowTitle(), QStringLiteral("About REELMARK Version 1.0"));
    QCOMPARE(about->findChild<QLabel *>(QStringLiteral("lblTitle"))->text(), QStringLiteral("Reelmark Version 1.0"));
}

QTEST_MAIN(VersionTextsTest)
#include "VersionTextsTest.moc"
