// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/PlayerLanguage.h"

#include "config/BuildConfig.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace reelmark {

namespace {

// The locale that messages follow: the first set of LC_ALL, LC_MESSAGES, LANG.
QString messagesLocale()
{
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty())
            return value;
    }
    return {};
}

bool isCLocale(const QString &name)
{
    return name.isEmpty() || name == QLatin1String("C") || name.startsWith(QLatin1String("C.")) ||
           name == QLatin1String("POSIX");
}

} // namespace

QStringList playerLanguages()
{
    if (isCLocale(messagesLocale()))
        return {};
    return QLocale::system().uiLanguages();
}

QString translationsFolder()
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(DataFromBin) +
           QLatin1String("/translations");
}

PlayerLanguage::PlayerLanguage(const QStringList &languages, const QString &folder)
{
    for (const QString &name : languages) {
        const QLocale locale(name);
        if (locale.language() == QLocale::English || locale.language() == QLocale::C)
            return;
        if (!m_game.load(locale, QStringLiteral("reelmark"), QStringLiteral("_"), folder))
            continue;
        QCoreApplication::installTranslator(&m_game);
        // Qt's own catalogue, where the system has it: without it the buttons stay English.
        if (m_qt.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(&m_qt);
        m_language = QLocale::languageToCode(locale.language());
        return;
    }
}

PlayerLanguage::~PlayerLanguage()
{
    QCoreApplication::removeTranslator(&m_qt);
    QCoreApplication::removeTranslator(&m_game);
}

} // namespace reelmark
