// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/QtSoundLog.h"

#include <QLoggingCategory>
#include <QtTest>

using namespace reelmark;

namespace {

struct CapturedMessage {
    QtMsgType type;
    QString category;
    QString text;
};

QList<CapturedMessage> captured;

void capture(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    captured.append({type, QString::fromLatin1(context.category), text});
}

// What one line written to the log reaches Qt's message handler as.
QList<CapturedMessage> messagesOfOneLine()
{
    captured.clear();
    const QtMessageHandler previous = qInstallMessageHandler(&capture);
    QtSoundLog log;
    if (log.enabled())
        log.write("Wave Error: \"Unable to Open Wave Device\" because default: snd_pcm_open: Connection refused");
    qInstallMessageHandler(previous);
    return captured;
}

bool rulesFromTheEnvironment()
{
    return qEnvironmentVariable("QT_LOGGING_RULES").contains(QStringLiteral("reelmark.sound.debug=true"));
}

void expectTheLine(const QList<CapturedMessage> &messages)
{
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].type, QtDebugMsg);
    QCOMPARE(messages[0].category, QStringLiteral("reelmark.sound"));
    QCOMPARE(
        messages[0].text,
        QStringLiteral("Wave Error: \"Unable to Open Wave Device\" because default: snd_pcm_open: Connection refused"));
}

} // namespace

class QtSoundLogTest : public QObject {
    Q_OBJECT

private slots:
    void isSilentUnlessSwitchedOn();
    void isSwitchedOnByTheEnvironmentsLoggingRules();
    void followsTheFilterRulesBothWays();
};

void QtSoundLogTest::isSilentUnlessSwitchedOn()
{
    if (rulesFromTheEnvironment())
        QSKIP("run with the log switched on");
    QVERIFY(!QtSoundLog().enabled());
    QCOMPARE(messagesOfOneLine().size(), 0);
}

void QtSoundLogTest::isSwitchedOnByTheEnvironmentsLoggingRules()
{
    if (!rulesFromTheEnvironment())
        QSKIP("run with QT_LOGGING_RULES=reelmark.sound.debug=true");
    QVERIFY(QtSoundLog().enabled());
    expectTheLine(messagesOfOneLine());
}

void QtSoundLogTest::followsTheFilterRulesBothWays()
{
    if (rulesFromTheEnvironment())
        QSKIP("the environment's rules take precedence over the program's");
    QLoggingCategory::setFilterRules(QStringLiteral("reelmark.sound.debug=true"));
    expectTheLine(messagesOfOneLine());
    QLoggingCategory::setFilterRules(QStringLiteral("reelmark.sound.debug=false"));
    QCOMPARE(messagesOfOneLine().size(), 0);
}

QTEST_MAIN(QtSoundLogTest)
#include "QtSoundLogTest.moc"
