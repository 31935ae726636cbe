// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLoggingCategory>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <functional>
#include <list>

namespace reelmark {

// Why a language the player asked for is not spoken, as a warning of the
// logging category "reelmark.language", which Qt's message handler writes to
// stderr and a desktop session hands to the journal.
Q_DECLARE_LOGGING_CATEGORY(languageCategory)

// Whether the game can show the texts of a catalogue, given the catalogue.
using CatalogueCheck = std::function<bool(const QTranslator &catalogue)>;

// The languages the player asked for, most wanted first, as gettext reads the
// locale variables: the list in LANGUAGE ("fr:de"), otherwise the first set of
// LC_ALL, LC_MESSAGES and LANG. Empty under the C or POSIX locale, which keeps
// the game's own English whatever LANGUAGE says.
QStringList playerLanguages();

// The folder of the game's catalogues (reelmark_<language>.qm): translations/
// in the data folder beside the executable's folder, alike in the build tree
// and an install.
QString translationsFolder();

// The catalogues of `languages`, installed into the application for as long
// as this lives, so that each text comes from the first of them whose
// catalogue has it, and otherwise stays the game's own English, as gettext
// does. A language is tried as given ("de_CH"), then without its country
// ("de"); one the game does not speak is passed over, and English ("en",
// "en_GB") or C ends the list. Qt's own catalogues come alike, so that the
// message boxes' buttons match. The English catalogue, which holds only the
// plural forms of the game's English ("1 credit", "2 credits"), comes last,
// whatever the languages, none included.
// A catalogue that `canShow` refuses (its script has no font, say) is passed
// over as a language the game does not speak, with one warning saying so.
// Logs a warning when `canShow` refuses the game's own English as well, the
// texts every language falls back to: with no installed font that draws
// them, every text of the windows is a row of empty squares.
void warnWhenNoFontDrawsEnglish(const CatalogueCheck &canShow);

class PlayerLanguage {
public:
    PlayerLanguage(const QStringList &languages, const QString &folder, const CatalogueCheck &canShow = {});
    ~PlayerLanguage();
    PlayerLanguage(const PlayerLanguage &) = delete;
    PlayerLanguage &operator=(const PlayerLanguage &) = delete;

    // The most wanted language the game has a catalogue for, as the catalogue
    // is named ("de" for de_CH, "pt_BR"); empty for the game's English.
    QString language() const { return m_language; }

private:
    // Most wanted first; std::list, as installed translators must not move.
    std::list<QTranslator> m_catalogues;
    QString m_language;
};

} // namespace reelmark
