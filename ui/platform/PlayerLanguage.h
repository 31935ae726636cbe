// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

namespace reelmark {

// The languages the player asked for, most wanted first, as the locale
// variables say (LANGUAGE, then LC_ALL, LC_MESSAGES, LANG). Empty under the C
// or POSIX locale, which keeps the game's own English whatever LANGUAGE says,
// as gettext's programs do.
QStringList playerLanguages();

// The folder of the game's catalogues (reelmark_<language>.qm): translations/
// in the data folder beside the executable's folder, alike in the build tree
// and an install.
QString translationsFolder();

// The catalogues of the first of `languages` that the game speaks, installed
// into the application for as long as this lives: the game's own from
// `folder`, and Qt's, so that the message boxes' buttons match. English, the
// game's own language, needs none: a language list that reaches English before
// a catalogue installs nothing.
class PlayerLanguage {
public:
    PlayerLanguage(const QStringList &languages, const QString &folder);
    ~PlayerLanguage();
    PlayerLanguage(const PlayerLanguage &) = delete;
    PlayerLanguage &operator=(const PlayerLanguage &) = delete;

    // The language spoken ("de"); empty for the game's English.
    QString language() const { return m_language; }

private:
    QTranslator m_game;
    QTranslator m_qt;
    QString m_language;
};

} // namespace reelmark
