// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "config/BuildConfig.h"
#include "game/RandomSource.h"
#include "sound/AlsaWaveOut.h"
#include "sound/RiffFileReader.h"
#include "sound/SilentWinSound.h"
#include "sound/SoundStreamNames.h"
#include "sound/WavePlayer.h"
#include "sound/WinSoundPath.h"
#include "ui/hand/HandClock.h"
#include "ui/help/GioUriLauncher.h"
#include "ui/help/GuideFolder.h"
#include "ui/help/GuideOpener.h"
#include "ui/help/HelpKey.h"
#include "ui/help/QtGuideLog.h"
#include "ui/mainwindow/CatalogueFonts.h"
#include "ui/mainwindow/FrmMain.h"
#include "ui/mainwindow/MainWindowLook.h"
#include "ui/platform/GameCommandLine.h"
#include "ui/platform/GameVersion.h"
#include "ui/platform/PlayerLanguage.h"
#include "ui/platform/QtEventPump.h"
#include "ui/platform/QtMessageSink.h"
#include "ui/platform/QtSoundLog.h"
#include "ui/portal/DesktopSettingsReader.h"

#include <QApplication>
#include <QStyleFactory>

#include <iostream>
#include <variant>

namespace {

constexpr int BadArguments = 2;

QStringList argumentsAfterTheName(int argc, char *argv[])
{
    QStringList arguments;
    for (int at = 1; at < argc; ++at)
        arguments.append(QString::fromLocal8Bit(argv[at]));
    return arguments;
}

} // namespace

int main(int argc, char *argv[])
{
    // Mixers and the session manager know the win sound's stream by these
    // names, and keep the player's mute for it by them. Set before QApplication
    // starts its threads, as the environment is not safe to change after.
    reelmark::nameSoundStreams({"Reelmark", reelmark::AppId, reelmark::AppId});

    // Answered before QApplication, which needs a display: packagers' tools
    // ask for --help and --version on build machines that have none.
    const auto parsed = reelmark::parseGameArguments(argumentsAfterTheName(argc, argv));
    if (const auto *error = std::get_if<reelmark::GameArgumentError>(&parsed)) {
        std::cerr << "reelmark: " << error->message.toStdString() << '\n'
                  << reelmark::gameUsageLine().toStdString() << '\n';
        return BadArguments;
    }
    const reelmark::GameOptions options = std::get<reelmark::GameOptions>(parsed);
    if (options.help || options.version) {
        const QCoreApplication answer(argc, argv); // enough for the translations
        const reelmark::PlayerLanguage language(reelmark::playerLanguages(), reelmark::translationsFolder());
        if (options.help)
            std::cout << reelmark::gameHelp().toStdString() << std::flush;
        else
            std::cout << reelmark::gameVersionText().toStdString() << std::flush;
        return 0;
    }

    QApplication app(argc, argv);
    // One look on every desktop; the windows fix their own colours.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // Docks and task bars match the window to the desktop entry by this name; the entry's icon is the
    // main window's own.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(reelmark::AppId));
    // A language that no installed font can draw gives way to the next one, or to English.
    const reelmark::PlayerLanguage language(reelmark::playerLanguages(), reelmark::translationsFolder(),
                                            reelmark::windowsCanShow);
    // Read before the window is built, so that its first picture is in the desktop's look.
    reelmark::DesktopSettingsReader desktop;
    desktop.start();

    reelmark::ClockSeededRandom random = reelmark::ClockSeededRandom::fromClock();
    reelmark::QtMessageSink messages;
    reelmark::QtEventPump events;
    reelmark::RiffFileReader files;
    reelmark::AlsaWaveOut device;
    reelmark::QtSoundLog soundLog;
    reelmark::WavePlayer winSound(files, device, messages, events, soundLog);
    reelmark::SilentWinSound silence;
    reelmark::WinSound &handSound = options.mute ? static_cast<reelmark::WinSound &>(silence) : winSound;
    reelmark::SteadyHandClock handClock;
    reelmark::FrmMain window(random, handSound, messages, handClock, reelmark::WinSoundPath());
    // Asked once the window has loaded its fonts, so that it costs the start nothing.
    reelmark::warnWhenNoFontDrawsEnglish(reelmark::windowsCanShow);
    // The player's own wish for high contrast outweighs the desktop's.
    const auto follow = [&window, &options](reelmark::DesktopPreferences preferences) {
        window.look().setHighContrast(options.highContrast || preferences.highContrast);
        window.look().setReducedMotion(preferences.reducedMotion);
    };
    follow(desktop.preferences());
    QObject::connect(&desktop, &reelmark::DesktopSettingsReader::changed, &window, follow);
    // F1 in either window, in the language the windows speak.
    reelmark::GioUriLauncher launcher;
    reelmark::QtGuideLog guideLog;
    reelmark::GuideOpener guide(launcher, guideLog, reelmark::AppId, reelmark::guideFolder(),
                                language.language().toStdString());
    const reelmark::HelpKey helpKey(window, [&guide] { guide.open(); });
    window.show();
    return QApplication::exec();
}
