// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

#include <variant>

namespace reelmark {

// What the player asked for on the game's command line.
struct GameOptions {
    bool help = false;
    bool version = false;
    bool mute = false;         // no win sound: nothing loaded, played or reported
    bool highContrast = false; // the high-contrast look, whatever the desktop says

    friend bool operator==(const GameOptions &, const GameOptions &) = default;
};

struct GameArgumentError {
    QString message;
};

// The arguments after the program's name, as the program was given them:
// Qt's own (-platform offscreen, -style=Fusion and the like) are passed over,
// left for Qt to take.
std::variant<GameOptions, GameArgumentError> parseGameArguments(const QStringList &arguments);

// The one line that names the options, for an error.
QString gameUsageLine();
// The whole --help text, in the player's language.
QString gameHelp();

} // namespace reelmark
