// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/GameCommandLine.h"

#include <QTest>

using namespace reelmark;

Q_DECLARE_METATYPE(reelmark::GameOptions)

class GameCommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void argumentsGiveTheirOptionsOrAnError_data();
    void argumentsGiveTheirOptionsOrAnError();
};

void GameCommandLineTest::argumentsGiveTheirOptionsOrAnError_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<GameOptions>("options");
    QTest::addColumn<QString>("error"); // empty when the arguments are valid

    const auto with = [](bool help, bool version, bool mute, bool highContrast) {
        return GameOptions{help, version, mute, highContrast};
    };
    // clang-format off
    QTest::newRow("none")            << QStringList{}                                      << with(false, false, false, false) << QString();
    QTest::newRow("mute")            << QStringList{"--mute"}                              << with(false, false, true, false)  << QString();
    QTest::newRow("high contrast")   << QStringList{"--high-contrast"}                     << with(false, false, false, true)  << QString();
    QTest::newRow("both, twice")     << QStringList{"--high-contrast", "--mute", "--mute"} << with(false, false, true, true)   << QString();
    QTest::newRow("help")            << QStringList{"--help"}                              << with(true, false, false, false)  << QString();
    QTest::newRow("short help")      << QStringList{"-h"}                                  << with(true, false, false, false)  << QString();
    QTest::newRow("version")         << QStringList{"--version"}                           << with(false, true, false, false)  << QString();
    QTest::newRow("unknown")         << QStringList{"--mute", "--loud"}                    << GameOptions{} << QString("unknown option \"--loud\"");
    QTest::newRow("single dash")     << QStringList{"-mute"}                               << GameOptions{} << QString("unknown option \"-mute\"");
    QTest::newRow("with a value")    << QStringList{"--mute=yes"}                          << GameOptions{} << QString("unknown option \"--mute=yes\"");
    QTest::newRow("a word")          << QStringList{"quiet"}                               << GameOptions{} << QString("unexpected argument \"quiet\"");
    // Qt's own options are passed over, with their values, whichever way written.
    QTest::newRow("qt platform")     << QStringList{"-platform", "offscreen", "--mute"}    << with(false, false, true, false)  << QString();
    QTest::newRow("qt double dash")  << QStringList{"--platform", "xcb", "--help"}         << with(true, false, false, false)  << QString();
    QTest::newRow("qt joined value") << QStringList{"-style=Fusion", "-reverse"}           << with(false, false, false, false) << QString();
    QTest::newRow("qt value kept")   << QStringList{"-qwindowtitle", "--mute"}             << with(false, false, false, false) << QString();
    QTest::newRow("qt no value")     << QStringList{"--mute", "-platform"}                 << GameOptions{} << QString("option \"-platform\" needs a value");
    QTest::newRow("not qt's either") << QStringList{"-platformx", "offscreen"}             << GameOptions{} << QString("unknown option \"-platformx\"");
    // clang-format on
}

void GameCommandLineTest::argumentsGiveTheirOptionsOrAnError()
{
    QFETCH(QStringList, arguments);
    QFETCH(GameOptions, options);
    QFETCH(QString, error);

    const auto parsed = parseGameArguments(arguments);
    if (error.isEmpty()) {
        QVERIFY2(std::holds_alternative<GameOptions>(parsed), "refused");
        QVERIFY(std::get<GameOptions>(parsed) == options);
    } else {
        QVERIFY2(std::holds_alternative<GameArgumentError>(parsed), "accepted");
        QCOMPARE(std::get<GameArgumentError>(parsed).message, error);
    }
}

QTEST_GUILESS_MAIN(GameCommandLineTest)
#include "GameCommandLineTest.moc"
