// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameCommandLine.h"

#include <QCoreApplication>

namespace reelmark {

std::variant<GameOptions, GameArgumentError> parseGameArguments(const QStringList &arguments)
{
    GameOptions options;
    for (const QString &argument : arguments) {
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h"))
            options.help = true;
        else if (argument == QLatin1String("--version"))
            options.version = true;
        else if (argument == QLatin1String("--mute"))
            options.mute = true;
        else if (argument == QLatin1String("--high-contrast"))
            options.highContrast = true;
        else if (argument.startsWith(QLatin1Char('-')))
            return GameArgumentError{QStringLiteral("unknown option \"%1\"").arg(argument)};
        else
            return GameArgumentError{QStringLiteral("unexpected argument \"%1\"").arg(argument)};
    }
    return options;
}

QString gameUsageLine()
{
    return QStringLiteral("Usage: reelmark [--mute] [--high-contrast] [--help] [--version]");
}

QString gameHelp()
{
    return QCoreApplication::translate("GameCommandLine", "Usage: reelmark [OPTION...]") + QLatin1String("\n\n") +
           //: The game's description in its --help text.
           QCoreApplication::translate("GameCommandLine",
                                       "A slot-machine game: stake 1 to 32 credits and spin a 3 x 3 grid.") +
           QLatin1String("\n\n  --mute           ") +
           QCoreApplication::translate("GameCommandLine", "play without sound: the win sound is never played") +
           QLatin1String("\n  --high-contrast  ") +
           QCoreApplication::translate("GameCommandLine",
                                       "use the high-contrast look, whatever the desktop's setting") +
           QLatin1String("\n  -h, --help       ") + QCoreApplication::translate("GameCommandLine", "show this help") +
           QLatin1String("\n      --version    ") + QCoreApplication::translate("GameCommandLine", "show the version") +
           QLatin1String("\n\n") +
           QCoreApplication::translate("GameCommandLine",
                                       "Qt's own options, such as -platform offscreen, work as in every Qt program.") +
           QLatin1Char('\n') +
           QCoreApplication::translate("GameCommandLine", "Exit status: 0 on success, 2 for an unknown option.") +
           QLatin1Char('\n');
}

} // namespace reelmark
