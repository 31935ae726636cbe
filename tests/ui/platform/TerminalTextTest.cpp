// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/TerminalText.h"

#include <QTest>

using namespace reelmark;

class TerminalTextTest : public QObject {
    Q_OBJECT

private slots:
    void textBreaksIntoLinesOfTheTerminalsColumns_data();
    void textBreaksIntoLinesOfTheTerminalsColumns();
};

void TerminalTextTest::textBreaksIntoLinesOfTheTerminalsColumns_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QStringList>("lines");
    // clang-format off
    QTest::newRow("fits")                << QString("show this help")             << 14 << QStringList{"show this help"};
    QTest::newRow("between words")       << QString("show this help")             << 13 << QStringList{"show this", "help"};
    QTest::newRow("spaces dropped")      << QString("one   two")                  << 4  << QStringList{"one", "two"};
    // Each Chinese character takes two columns, and a line may break between any two of them.
    QTest::newRow("Chinese")             << QString("显示此帮助")                  << 6  << QStringList{"显示此", "帮助"};
    QTest::newRow("Chinese, one less")   << QString("显示此帮助")                  << 5  << QStringList{"显示", "此帮", "助"};
    // ... but not before a comma, which stays with the character before it.
    QTest::newRow("Chinese comma")       << QString("成功时，为零")                << 6  << QStringList{"成功", "时，为", "零"};
    QTest::newRow("ambiguous one")       << QString("3 × 3 grid")                 << 5  << QStringList{"3 × 3", "grid"};
    QTest::newRow("no-break spaces")     << QString("a 3\u00a0×\u00a03 grid")     << 4  << QStringList{"a", "3\u00a0×\u00a03", "grid"};
    QTest::newRow("option kept whole")   << QString("such as -platform offscreen") << 12 << QStringList{"such as", "-platform", "offscreen"};
    QTest::newRow("word wider than all") << QString("a Gewinnlinienauszahlung b") << 6  << QStringList{"a", "Gewinnlinienauszahlung", "b"};
    QTest::newRow("line feed")           << QString("one\ntwo three")              << 80 << QStringList{"one", "two three"};
    // clang-format on
}

void TerminalTextTest::textBreaksIntoLinesOfTheTerminalsColumns()
{
    QFETCH(QString, text);
    QFETCH(int, columns);
    QFETCH(QStringList, lines);
    QCOMPARE(terminalLines(text, columns), lines);
}

QTEST_GUILESS_MAIN(TerminalTextTest)
#include "TerminalTextTest.moc"
