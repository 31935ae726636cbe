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
#include "ui/mainwindow/FrmMain.h"
#include "ui/platform/GameCommandLine.h"
#include "ui/platform/PlayerLanguage.h"
#include "ui/platform/QtEventPump.h"
#include "ui/platform/QtMessageSink.h"
#include "ui/platform/QtSoundLog.h"

#include <QApplication>
#include <QStyleFactory>

#include <iostream>
#include <variant>

namespace {

constexpr int BadArguments = 2;

} // namespace

int main(int argc, char *argv[])
{
    // Mixers and the session manager know the win sound's stream by these
    // names, and keep the player's mute for it by them. Set before QApplication
    // starts its threads, as the environment is not safe to change after.
    reelmark::nameSoundStreams({"Reelmark", reelmark::AppId, reelmark::AppId});

    QApplication app(argc, argv); // takes Qt's own options out of argv
    // One look on every desktop; the windows fix their own colours.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // Docks and task bars match the window to the desktop entry by this name; the entry's icon is the
    // main window's own.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(reelmark::AppId));
    const reelmark::PlayerLanguage language(reelmark::playerLanguages(), reelmark::translationsFolder());

    const auto parsed = reelmark::parseGameArguments(QApplication::arguments().mid(1));
    if (const auto *error = std::get_if<reelmark::GameArgumentError>(&parsed)) {
        std::cerr << "reelmark: " << error->message.toStdString() << '\n'
                  << reelmark::gameUsageLine().toStdString() << '\n';
        return BadArguments;
    }
    const reelmark::GameOptions options = std::get<reelmark::GameOptions>(parsed);
    if (options.help) {
        std::cout << reelmark::gameHelp().toStdString() << std::flush;
        return 0;
    }
    if (options.version) {
        std::cout << "reelmark " << reelmark::Version << std::endl;
        return 0;
    }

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
    // options.highContrast is the look's to take; the window has no other yet.
    reelmark::FrmMain window(random, handSound, messages, handClock, reelmark::WinSoundPath());
    window.show();
    return QApplication::exec();
}
