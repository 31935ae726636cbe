// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/QtMessageSink.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace reelmark;

Q_DECLARE_METATYPE(MessageStyle)

class QtMessageSinkTest : public QObject {
    Q_OBJECT

private slots:
    void showsAModalBoxWithOneOkButtonInTheGivenStyle_data();
    void showsAModalBoxWithOneOkButtonInTheGivenStyle();
};

void QtMessageSinkTest::showsAModalBoxWithOneOkButtonInTheGivenStyle_data()
{
    QTest::addColumn<MessageStyle>("style");
    QTest::addColumn<int>("icon");
    QTest::newRow("plain") << MessageStyle::Plain << static_cast<int>(QMessageBox::NoIcon);
    QTest::newRow("stop") << MessageStyle::Stop << static_cast<int>(QMessageBox::Critical);
}

void QtMessageSinkTest::showsAModalBoxWithOneOkButtonInTheGivenStyle()
{
    QFETCH(MessageStyle, style);
    QFETCH(int, icon);
    QtMessageSink sink;
    bool seen = false;
    // The box blocks in exec(); inspect and close it from the event loop it runs.
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box != nullptr);
        seen = true;
        QCOMPARE(box->text(), QStringLiteral("You Are Out Of Money"));
        QCOMPARE(box->windowTitle(), QStringLiteral("Reelmark"));
        QCOMPARE(static_cast<int>(box->icon()), icon);
        QCOMPARE(box->buttons().size(), 1);
        QCOMPARE(box->standardButton(box->buttons().first()), QMessageBox::Ok);
        QVERIFY(box->isModal());
        box->buttons().first()->click();
    });
    sink.showMessage("You Are Out Of Money", "Reelmark", style);
    QVERIFY(seen);
}

QTEST_MAIN(QtMessageSinkTest)
#include "QtMessageSinkTest.moc"
