// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings portal's answers as the game reads them: the variants that
// ReadOne, Read (wrapped twice on older portals) and SettingChanged hand out,
// answers of other types, and which key decides when several answer
// (PortalSettings, and DesktopSettingsReader, which asks the portal).

#include "ui/portal/PortalSettings.h"
#include "ui/portal/DesktopSettingsReader.h"

#include <QDBusMessage>
#include <QDBusVariant>
#include <QSignalSpy>
#include <QtTest>

using namespace reelmark;

Q_DECLARE_METATYPE(reelmark::PortalSetting)
Q_DECLARE_METATYPE(reelmark::DesktopPreferences)

namespace {

QVariant once(const QVariant &value)
{
    return QVariant::fromValue(QDBusVariant(value));
}

QVariant twice(const QVariant &value)
{
    return once(once(value));
}

// An answer that says yes, says no, or cannot be read.
enum class Reads { Yes, No, Unreadable };

} // namespace

Q_DECLARE_METATYPE(Reads)

class PortalSettingsTest : public QObject {
    Q_OBJECT

private slots:
    void readsEachAnswer_data();
    void readsEachAnswer();
    void thePortalsOwnKeysRule_data();
    void thePortalsOwnKeysRule();
    void knowsTheSettingsByNamespaceAndKey();
    void aFloodOfChangesIsToldOncePerTurnOfTheEventLoop();
};

void PortalSettingsTest::readsEachAnswer_data()
{
    QTest::addColumn<PortalSetting>("setting");
    QTest::addColumn<QVariant>("answer");
    QTest::addColumn<Reads>("reads");
    using enum PortalSetting;
    // clang-format off
    QTest::newRow("ReadOne: contrast 1, high")         << Contrast << once(QVariant(1u)) << Reads::Yes;
    QTest::newRow("ReadOne: contrast 0, no preference") << Contrast << once(QVariant(0u)) << Reads::No;
    QTest::newRow("contrast of a value not yet known") << Contrast << once(QVariant(2u)) << Reads::No;
    QTest::newRow("Read on Debian 12: two variants")   << Contrast << twice(QVariant(1u)) << Reads::Yes;
    QTest::newRow("SettingChanged: the bare value")    << Contrast << QVariant(1u) << Reads::Yes;
    QTest::newRow("contrast as a signed integer")      << Contrast << once(QVariant(1)) << Reads::Yes;
    QTest::newRow("contrast as text")                  << Contrast << once(QVariant(QStringLiteral("1"))) << Reads::Unreadable;
    QTest::newRow("contrast as a boolean")             << Contrast << once(QVariant(true)) << Reads::Unreadable;
    QTest::newRow("contrast as a fraction")            << Contrast << once(QVariant(1.0)) << Reads::Unreadable;
    QTest::newRow("no value at all")                   << Contrast << QVariant() << Reads::Unreadable;
    QTest::newRow("three variants deep")               << Contrast << once(twice(QVariant(1u))) << Reads::Unreadable;
    QTest::newRow("GNOME high contrast, Read on Debian 12") << GnomeHighContrast << twice(QVariant(true)) << Reads::Yes;
    QTest::newRow("GNOME high contrast off")           << GnomeHighContrast << once(QVariant(false)) << Reads::No;
    QTest::newRow("GNOME high contrast as a number")   << GnomeHighContrast << once(QVariant(1u)) << Reads::Unreadable;
    QTest::newRow("reduced motion 1")                  << ReducedMotion << once(QVariant(1u)) << Reads::Yes;
    QTest::newRow("reduced motion 0")                  << ReducedMotion << twice(QVariant(0u)) << Reads::No;
    QTest::newRow("GNOME animations off: less motion") << GnomeEnableAnimations << twice(QVariant(false)) << Reads::Yes;
    QTest::newRow("GNOME animations on")               << GnomeEnableAnimations << once(QVariant(true)) << Reads::No;
    QTest::newRow("GNOME animations as text")          << GnomeEnableAnimations << once(QVariant(QStringLiteral("false"))) << Reads::Unreadable;
    QTest::newRow("KDE factor 0.0")                    << KdeAnimationFactor << once(QVariant(0.0)) << Reads::Yes;
    QTest::newRow("KDE factor as KDE's portal sends it: text") << KdeAnimationFactor << once(QVariant(QStringLiteral("0"))) << Reads::Yes;
    QTest::newRow("KDE factor 0.25 as text")           << KdeAnimationFactor << twice(QVariant(QStringLiteral("0.25"))) << Reads::No;
    QTest::newRow("KDE factor 1")                      << KdeAnimationFactor << once(QVariant(1)) << Reads::No;
    QTest::newRow("KDE factor as words")               << KdeAnimationFactor << once(QVariant(QStringLiteral("none"))) << Reads::Unreadable;
    QTest::newRow("KDE factor as a boolean")           << KdeAnimationFactor << once(QVariant(false)) << Reads::Unreadable;
    // clang-format on
}

void PortalSettingsTest::readsEachAnswer()
{
    QFETCH(PortalSetting, setting);
    QFETCH(QVariant, answer);
    QFETCH(Reads, reads);
    const DecodedSetting decoded = decodeSetting(setting, answer);
    switch (reads) {
    case Reads::Yes: QCOMPARE(decoded.asks, std::optional<bool>(true)); break;
    case Reads::No: QCOMPARE(decoded.asks, std::optional<bool>(false)); break;
    case Reads::Unreadable:
        QCOMPARE(decoded.asks, std::nullopt);
        // The log line says what came instead.
        QVERIFY2(decoded.problem.startsWith(QStringLiteral("expected ")), qPrintable(decoded.problem));
        break;
    }
}

void PortalSettingsTest::thePortalsOwnKeysRule_data()
{
    // Answers of Contrast, GnomeHighContrast, ReducedMotion, GnomeEnableAnimations,
    // KdeAnimationFactor as read: 1 asks, 0 does not, - no answer.
    QTest::addColumn<QString>("answers");
    QTest::addColumn<bool>("highContrast");
    QTest::addColumn<bool>("reducedMotion");
    QTest::newRow("nothing answered") << "-----" << false << false;
    QTest::newRow("portal's contrast") << "1----" << true << false;
    QTest::newRow("GNOME's where the portal has no contrast") << "-1---" << true << false;
    QTest::newRow("the portal's 0 outweighs GNOME's") << "01---" << false << false;
    QTest::newRow("portal's reduced motion") << "--1--" << false << true;
    QTest::newRow("GNOME's animations off") << "---1-" << false << true;
    QTest::newRow("KDE's factor 0") << "----1" << false << true;
    QTest::newRow("the portal's 0 outweighs GNOME's and KDE's") << "--011" << false << false;
    QTest::newRow("both asked") << "1-1--" << true << true;
}

void PortalSettingsTest::thePortalsOwnKeysRule()
{
    QFETCH(QString, answers);
    QFETCH(bool, highContrast);
    QFETCH(bool, reducedMotion);
    PortalAnswers read;
    for (std::size_t i = 0; i < read.asks.size(); ++i)
        if (answers[qsizetype(i)] != QLatin1Char('-'))
            read.asks[i] = answers[qsizetype(i)] == QLatin1Char('1');
    const DesktopPreferences preferences = preferencesFrom(read);
    QCOMPARE(preferences.highContrast, highContrast);
    QCOMPARE(preferences.reducedMotion, reducedMotion);
}

void PortalSettingsTest::knowsTheSettingsByNamespaceAndKey()
{
    QCOMPARE(portalSettingNamed(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("contrast")),
             PortalSetting::Contrast);
    QCOMPARE(portalSettingNamed(QStringLiteral("org.gnome.desktop.a11y.interface"), QStringLiteral("high-contrast")),
             PortalSetting::GnomeHighContrast);
    QCOMPARE(portalSettingNamed(QStringLiteral("org.kde.kdeglobals.KDE"), QStringLiteral("AnimationDurationFactor")),
             PortalSetting::KdeAnimationFactor);
    QCOMPARE(portalSettingNamed(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("color-scheme")),
             std::nullopt);
    QCOMPARE(portalSettingNamed(QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("contrast")),
             std::nullopt);
}

// A desktop (or anything on the bus) sends thousands of SettingChanged a
// second, contrast on and off: the window must get at most one look change
// per turn of the event loop, the latest, or it spends the thread on them.
// The signals come as the bus hands them over, each a queued call.
void PortalSettingsTest::aFloodOfChangesIsToldOncePerTurnOfTheEventLoop()
{
    DesktopSettingsReader reader(QDBusConnection(QStringLiteral("no bus")), nullptr);
    QSignalSpy told(&reader, &DesktopSettingsReader::changed);
    const auto change = [&reader](unsigned contrast) {
        QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/portal/desktop"),
                                                         QStringLiteral("org.freedesktop.portal.Settings"),
                                                         QStringLiteral("SettingChanged"));
        signal << QStringLiteral("org.freedesktop.appearance") << QStringLiteral("contrast")
               << QVariant::fromValue(QDBusVariant(QVariant::fromValue(contrast)));
        QMetaObject::invokeMethod(&reader, "onSettingChanged", Qt::QueuedConnection, Q_ARG(QDBusMessage, signal));
    };
    // 1,001 changes, the last to high contrast.
    for (int k = 0; k <= 1000; ++k)
        change(k % 2 == 0 ? 1U : 0U);

    for (int turn = 0; turn < 5; ++turn)
        QCoreApplication::processEvents();

    QCOMPARE(told.count(), 1);
    QCOMPARE(told.at(0).at(0).value<DesktopPreferences>().highContrast, true);
    QCOMPARE(reader.preferences().highContrast, true);

    change(0);
    for (int turn = 0; turn < 5; ++turn)
        QCoreApplication::processEvents();
    QCOMPARE(told.count(), 2);
    QCOMPARE(told.at(1).at(0).value<DesktopPreferences>().highContrast, false);
}

QTEST_GUILESS_MAIN(PortalSettingsTest)
#include "PortalSettingsTest.moc"
