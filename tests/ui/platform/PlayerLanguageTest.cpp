// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/PlayerLanguage.h"

#include <QtTest>

using namespace reelmark;

// The language of each text under the locale variables, as gettext chooses
// it, from catalogues of the test's own: German and French whole, Italian half
// done ("Spin" translated, "Quit" left unfinished with a draft).
class PlayerLanguageTest : public QObject {
    Q_OBJECT

private slots:
    void eachTextComesFromTheFirstLanguageThatHasIt_data();
    void eachTextComesFromTheFirstLanguageThatHasIt();
    void aLanguageTheGameCannotShowGivesWayWithAWarning_data();
    void aLanguageTheGameCannotShowGivesWayWithAWarning();
    void englishThatNoFontDrawsIsLoggedToo();
};

namespace {

void setLocale(const QString &lang, const QString &lcAll, const QString &language)
{
    qunsetenv("LC_MESSAGES");
    qputenv("LANG", lang.toUtf8());
    if (lcAll.isEmpty())
        qunsetenv("LC_ALL");
    else
        qputenv("LC_ALL", lcAll.toUtf8());
    if (language.isEmpty())
        qunsetenv("LANGUAGE");
    else
        qputenv("LANGUAGE", language.toUtf8());
}

} // namespace

void PlayerLanguageTest::eachTextComesFromTheFirstLanguageThatHasIt_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("lcAll");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("spoken");
    QTest::addColumn<QString>("spin");
    QTest::addColumn<QString>("quit");

    // clang-format off
    QTest::newRow("German")              << "de_DE.UTF-8" << "" << ""            << "de" << "Drehen" << "Beenden";
    QTest::newRow("Swiss German")        << "de_CH.UTF-8" << "" << ""            << "de" << "Drehen" << "Beenden";
    // A country's catalogue is no other country's, nor the language's without a country.
    QTest::newRow("Brazilian Portuguese") << "pt_BR.UTF-8" << "" << ""           << "pt_BR" << "Girar" << "Sair";
    QTest::newRow("European Portuguese") << "pt_PT.UTF-8" << "" << ""            << ""   << "Spin"   << "Quit";
    QTest::newRow("Portuguese")          << "pt_PT.UTF-8" << "" << "pt"          << ""   << "Spin"   << "Quit";
    QTest::newRow("European, then Brazilian Portuguese") << "pt_PT.UTF-8" << "" << "pt_PT:pt_BR" << "pt_BR" << "Girar"
                                         << "Sair";
    QTest::newRow("Traditional Chinese") << "zh_TW.UTF-8" << "" << ""            << ""   << "Spin"   << "Quit";
    QTest::newRow("unknown, then German") << "de_DE.UTF-8" << "" << "xx:de"      << "de" << "Drehen" << "Beenden";
    QTest::newRow("Arpitan, then French") << "fr_FR.UTF-8" << "" << "frp:fr"     << "fr" << "Lancer" << "Quitter";
    QTest::newRow("Scots, then German")  << "en_GB.UTF-8" << "" << "sco:de"      << "de" << "Drehen" << "Beenden";
    QTest::newRow("British English stops") << "de_DE.UTF-8" << "" << "en_GB:de"  << ""   << "Spin"   << "Quit";
    QTest::newRow("French before German") << "de_DE.UTF-8" << "" << "fr:de"      << "fr" << "Lancer" << "Quitter";
    QTest::newRow("C outweighs LANGUAGE") << "C"          << "" << "de"          << ""   << "Spin"   << "Quit";
    QTest::newRow("POSIX outweighs LANGUAGE") << "POSIX"  << "" << "de"          << ""   << "Spin"   << "Quit";
    QTest::newRow("C.UTF-8 outweighs LANGUAGE") << "C.UTF-8" << "" << "fr"       << ""   << "Spin"   << "Quit";
    QTest::newRow("LC_ALL before LANG")  << "C"           << "de_AT.UTF-8" << "" << "de" << "Drehen" << "Beenden";
    QTest::newRow("half Italian, then German") << "it_IT.UTF-8" << "" << "it:de" << "it" << "Gira" << "Beenden";
    QTest::newRow("half Italian alone")  << "it_IT.UTF-8" << "" << ""            << "it" << "Gira"   << "Quit";
    QTest::newRow("half Italian, English, German") << "it_IT.UTF-8" << "" << "it:en:de" << "it" << "Gira" << "Quit";
    QTest::newRow("modifier and codeset") << "de_DE.ISO-8859-15@euro" << "" << "" << "de" << "Drehen" << "Beenden";
    // clang-format on
}

void PlayerLanguageTest::eachTextComesFromTheFirstLanguageThatHasIt()
{
    QFETCH(QString, lang);
    QFETCH(QString, lcAll);
    QFETCH(QString, language);
    QFETCH(QString, spoken);
    QFETCH(QString, spin);
    QFETCH(QString, quit);

    setLocale(lang, lcAll, language);
    const PlayerLanguage chosen(playerLanguages(), QStringLiteral(REELMARK_TEST_CATALOGUES));
    QCOMPARE(chosen.language(), spoken);
    QCOMPARE(QCoreApplication::translate("Probe", "Spin"), spin);
    QCOMPARE(QCoreApplication::translate("Probe", "Quit"), quit);
}

void PlayerLanguageTest::aLanguageTheGameCannotShowGivesWayWithAWarning_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("spoken");
    QTest::addColumn<QString>("spin");

    // German is the language the check refuses, as if no font drew it.
    // clang-format off
    QTest::newRow("German alone: English")    << "de_DE.UTF-8" << ""      << ""   << "Spin";
    QTest::newRow("German, then French")      << "de_DE.UTF-8" << "de:fr" << "fr" << "Lancer";
    QTest::newRow("Swiss German, then French") << "fr_FR.UTF-8" << "de_CH:fr" << "fr" << "Lancer";
    // clang-format on
}

void PlayerLanguageTest::aLanguageTheGameCannotShowGivesWayWithAWarning()
{
    QFETCH(QString, lang);
    QFETCH(QString, language);
    QFETCH(QString, spoken);
    QFETCH(QString, spin);

    setLocale(lang, QString(), language);
    QStringList asked;
    const auto refuseGerman = [&asked](const QTranslator &catalogue) {
        asked << catalogue.language();
        return catalogue.language() != QLatin1String("de");
    };
    // Qt Test fails the test when the warning does not come.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^no installed font draws the texts of \"de\": the game "
                                                           "speaks the next language asked for, or English")));
    const PlayerLanguage chosen(playerLanguages(), QStringLiteral(REELMARK_TEST_CATALOGUES), refuseGerman);
    QCOMPARE(chosen.language(), spoken);
    QCOMPARE(QCoreApplication::translate("Probe", "Spin"), spin);
    // Asked about each catalogue found, before it is used.
    QCOMPARE(asked.first(), QStringLiteral("de"));
    QCOMPARE(asked.size(), spoken.isEmpty() ? 1 : 2);
}

// With no usable font at all, English, which every language falls back to,
// cannot be drawn either: that too is said in the log, once.
void PlayerLanguageTest::englishThatNoFontDrawsIsLoggedToo()
{
    QStringList shown;
    const auto refuse = [&shown](const QTranslator &catalogue) {
        shown << catalogue.translate("Probe", "Spin");
        return false;
    };
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(
                                           "^no installed font draws the game's English texts either: every text "
                                           "shows as empty squares")));
    warnWhenNoFontDrawsEnglish(refuse);
    QCOMPARE(shown, QStringList{QStringLiteral("Spin")});

    QTest::failOnWarning(QRegularExpression(QStringLiteral("English")));
    warnWhenNoFontDrawsEnglish([](const QTranslator &) { return true; });
}

QTEST_GUILESS_MAIN(PlayerLanguageTest)
#include "PlayerLanguageTest.moc"
