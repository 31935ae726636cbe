// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "config/BuildConfig.h"
#include "game/RandomSource.h"
#include "sound/AlsaWaveOut.h"
#include "sound/RiffFileReader.h"
#include "sound/WavePlayer.h"
#include "sound/WinSoundPath.h"
#include "ui/desktop/DesktopSettingsReader.h"
#include "ui/hand/HandClock.h"
#include "ui/mainwindow/FrmMain.h"
#include "ui/platform/PlayerLanguage.h"
#include "ui/platform/QtEventPump.h"
#include "ui/platform/QtMessageSink.h"
#include "ui/platform/QtSoundLog.h"

#include <QApplication>
#include <QStyleFactory>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // One look on every desktop; the windows fix their own colours.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // Docks and task bars match the window to the desktop entry by this name; the entry's icon is the
    // main window's own.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(reelmark::AppId));
    const reelmark::PlayerLanguage language(reelmark::playerLanguages(), reelmark::translationsFolder());
    // The player's own wish outweighs the desktop's: high contrast whatever the desktop says.
    const bool forceHighContrast = QApplication::arguments().contains(QStringLiteral("--high-contrast"));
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
    reelmark::SteadyHandClock handClock;
    reelmark::FrmMain window(random, winSound, messages, handClock, reelmark::WinSoundPath());
    const auto follow = [&window, forceHighContrast](reelmark::DesktopPreferences preferences) {
        window.setHighContrast(forceHighContrast || preferences.highContrast);
        window.setReducedMotion(preferences.reducedMotion);
    };
    follow(desktop.preferences());
    QObject::connect(&desktop, &reelmark::DesktopSettingsReader::changed, &window, follow);
    window.show();
    return QApplication::exec();
}
