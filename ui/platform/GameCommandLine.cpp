// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/GameCommandLine.h"

#include "ui/platform/TerminalText.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

namespace reelmark {

namespace {

// Qt's own options, which its application object takes out of the arguments
// later. They are known here so that --help, --version and a wrong option are
// answered before that object exists, as it needs a display. Ours, not
// QCommandLineParser: before that object it takes "-platform" for eight short
// options, and its help wraps neither the description nor a wide character's
// two columns.
constexpr std::array QtOptionsWithValue = {"platform",        "platformpluginpath", "platformtheme", "plugin",
                                           "qwindowgeometry", "qwindowicon",        "qwindowtitle",  "session",
                                           "display",         "geometry",           "title",         "name",
                                           "style",           "stylesheet"};
constexpr std::array QtFlags = {"reverse", "widgetcount", "nograb", "dograb", "sync", "testability"};
constexpr std::array QtOptionsWithJoinedValue = {"style=", "stylesheet=", "qmljsdebugger="};

// Qt takes "--platform" for "-platform": the option's name without its dashes.
QString qtOptionName(const QString &argument)
{
    if (argument.startsWith(QLatin1String("--")))
        return argument.mid(2);
    return argument.mid(1);
}

template <std::size_t N>
bool among(const std::array<const char *, N> &names, const QString &name)
{
    return std::any_of(names.begin(), names.end(), [&](const char *known) { return name == QLatin1String(known); });
}

template <std::size_t N>
bool startsWithOneOf(const std::array<const char *, N> &prefixes, const QString &name)
{
    return std::any_of(prefixes.begin(), prefixes.end(),
                       [&](const char *prefix) { return name.startsWith(QLatin1String(prefix)); });
}

// The help's lines end before an 80-column terminal's last column, as Qt's
// own --help does, so that no terminal wraps a line that fills it.
constexpr int HelpColumns = 79;
// Where the options' descriptions begin: after the longest option,
// --high-contrast, and two spaces.
constexpr int DescriptionColumn = 19;

QString helpParagraph(const QString &text)
{
    return terminalLines(text, HelpColumns).join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// An option's names, then its description in the column of descriptions,
// with each line the description wraps onto in that column too.
QString helpOption(const char *names, const QString &description)
{
    const QStringList lines = terminalLines(description, HelpColumns - DescriptionColumn);
    const QString indent(DescriptionColumn, QLatin1Char(' '));
    return QString::fromLatin1(names).leftJustified(DescriptionColumn) + lines.join(QLatin1Char('\n') + indent) +
           QLatin1Char('\n');
}

} // namespace

std::variant<GameOptions, GameArgumentError> parseGameArguments(const QStringList &arguments)
{
    GameOptions options;
    for (qsizetype at = 0; at < arguments.size(); ++at) {
        const QString &argument = arguments[at];
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h"))
            options.help = true;
        else if (argument == QLatin1String("--version"))
            options.version = true;
        else if (argument == QLatin1String("--mute"))
            options.mute = true;
        else if (argument == QLatin1String("--high-contrast"))
            options.highContrast = true;
        else if (!argument.startsWith(QLatin1Char('-')))
            return GameArgumentError{QStringLiteral("unexpected argument \"%1\"").arg(argument)};
        else if (const QString name = qtOptionName(argument); among(QtOptionsWithValue, name)) {
            if (++at == arguments.size())
                return GameArgumentError{QStringLiteral("option \"%1\" needs a value").arg(argument)};
        } else if (!among(QtFlags, name) && !startsWithOneOf(QtOptionsWithJoinedValue, name))
            return GameArgumentError{QStringLiteral("unknown option \"%1\"").arg(argument)};
    }
    return options;
}

QString gameUsageLine()
{
    return QStringLiteral("Usage: reelmark [--mute] [--high-contrast] [--help] [--version]");
}

QString gameHelp()
{
    return helpParagraph(QCoreApplication::translate("GameCommandLine", "Usage: reelmark [OPTION...]")) +
           QLatin1Char('\n') +
           //: The game's description in its --help text, which the game wraps to the terminal's 80 columns.
           //: "3 x 3" has the letter x only because this English text is also what the C locale shows, in ASCII:
           //: write the multiplication sign, "3 × 3".
           helpParagraph(QCoreApplication::translate(
               "GameCommandLine", "A slot-machine game: stake 1 to 32 credits and spin a 3 x 3 grid.")) +
           QLatin1Char('\n') +
           //: What --mute does, in the --help text's column of descriptions (60 columns, wrapped beyond).
           helpOption("  --mute", QCoreApplication::translate("GameCommandLine",
                                                              "play without sound: the win sound is never played")) +
           helpOption("  --high-contrast",
                      QCoreApplication::translate("GameCommandLine",
                                                  "use the high-contrast look, whatever the desktop's setting")) +
           helpOption("  -h, --help", QCoreApplication::translate("GameCommandLine", "show this help")) +
           helpOption("      --version", QCoreApplication::translate("GameCommandLine", "show the version")) +
           QLatin1Char('\n') +
           helpParagraph(QCoreApplication::translate(
               "GameCommandLine", "Qt's own options, such as -platform offscreen, work as in every Qt program.")) +
           helpParagraph(
               QCoreApplication::translate("GameCommandLine", "Exit status: 0 on success, 2 for an unknown option."));
}

} // namespace reelmark
