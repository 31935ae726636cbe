// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/PlayerLanguage.h"

#include "config/BuildConfig.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>

namespace reelmark {

Q_LOGGING_CATEGORY(languageCategory, "reelmark.language", QtInfoMsg)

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

// "de_CH.UTF-8@euro" as catalogue names are written: "de_CH".
QString catalogueLanguage(const QString &name)
{
    QString language = name.section(QLatin1Char('@'), 0, 0).section(QLatin1Char('.'), 0, 0);
    language.replace(QLatin1Char('-'), QLatin1Char('_'));
    return language;
}

bool isEnglish(const QString &language)
{
    return language == QLatin1String("en") || language.startsWith(QLatin1String("en_")) || isCLocale(language);
}

// The catalogue `prefix`_`language` in `folder`, or else that of the language
// without its country, as gettext looks for them.
bool loadCatalogue(QTranslator &catalogue, const QString &prefix, const QString &language, const QString &folder,
                   QString *found)
{
    for (const QString &name : {language, language.section(QLatin1Char('_'), 0, 0)}) {
        const QString file = prefix + QLatin1Char('_') + name + QLatin1String(".qm");
        if (QFileInfo::exists(folder + QLatin1Char('/') + file) && catalogue.load(file, folder)) {
            if (found)
                *found = name;
            return true;
        }
    }
    return false;
}

} // namespace

QStringList playerLanguages()
{
    const QString locale = messagesLocale();
    if (isCLocale(locale))
        return {};
    const QString wanted = qEnvironmentVariable("LANGUAGE");
    if (!wanted.isEmpty())
        return wanted.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    return {locale};
}

QString translationsFolder()
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(DataFromBin) +
           QLatin1String("/translations");
}

namespace {

// The game's English as a catalogue: every text as the code writes it.
class EnglishTexts final : public QTranslator {
public:
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        return QString::fromUtf8(sourceText);
    }
    bool isEmpty() const override { return false; }
};

} // namespace

void warnWhenNoFontDrawsEnglish(const CatalogueCheck &canShow)
{
    const EnglishTexts english;
    if (canShow && !canShow(english))
        qCWarning(languageCategory).noquote()
            << QStringLiteral("no installed font draws the game's English texts either: every text shows as empty "
                              "squares (install fonts-liberation2 and fonts-dejavu-core)");
}

PlayerLanguage::PlayerLanguage(const QStringList &languages, const QString &folder, const CatalogueCheck &canShow)
{
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const QString &given : languages) {
        const QString language = catalogueLanguage(given);
        if (isEnglish(language))
            break;
        QTranslator &game = m_catalogues.emplace_back();
        QString found;
        if (!loadCatalogue(game, QStringLiteral("reelmark"), language, folder, &found)) {
            m_catalogues.pop_back();
            continue;
        }
        // Empty squares in place of every word would leave the player nothing to read.
        if (canShow && !canShow(game)) {
            qCWarning(languageCategory).noquote()
                << QStringLiteral("no installed font draws the texts of \"%1\": the game speaks the next language "
                                  "asked for, or English (for Chinese, install fonts-wqy-microhei)")
                       .arg(found);
            m_catalogues.pop_back();
            continue;
        }
        if (m_language.isEmpty())
            m_language = found;
        // Qt's own catalogue, where the system has it: without it the buttons stay English.
        if (!loadCatalogue(m_catalogues.emplace_back(), QStringLiteral("qtbase"), language, qtFolder, nullptr))
            m_catalogues.pop_back();
    }
    // English last of all: the game's own texts, but for the plural forms ("1 credit", "2 credits"),
    // which come from a catalogue of their own in every language, C included.
    if (!m_catalogues.emplace_back().load(QStringLiteral("reelmark_en.qm"), folder))
        m_catalogues.pop_back();
    // Qt asks the catalogue installed last first: the least wanted goes in first.
    for (auto catalogue = m_catalogues.rbegin(); catalogue != m_catalogues.rend(); ++catalogue)
        QCoreApplication::installTranslator(&*catalogue);
}

PlayerLanguage::~PlayerLanguage()
{
    for (QTranslator &catalogue : m_catalogues)
        QCoreApplication::removeTranslator(&catalogue);
}

} // namespace reelmark
