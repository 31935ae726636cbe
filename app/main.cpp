#include "SilentWinSound.h"
#include "game/RandomSource.h"
#include "ui/FrmMain.h"
#include "ui/QtMessageSink.h"

#include <QApplication>
#include <QStyleFactory>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // One look on every desktop; the windows fix their own colours.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    reelmark::ClockSeededRandom random = reelmark::ClockSeededRandom::fromClock();
    reelmark::QtMessageSink messages;
    reelmark::SilentWinSound winSound;
    reelmark::FrmMain window(random, winSound, messages);
    window.show();
    return QApplication::exec();
}
