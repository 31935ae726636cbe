// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts the game's main window ("reelmark"), a blank Qt Widgets window
// ("minimal"), a one-label window ("hello") or a main window with a menu bar
// and a label in a named font ("menu"), and quits as soon as it has been
// painted once, so a script can time the start-ups and compare their peak
// memory.
#include "tests/kit/fakes/FakeRandom.h"
#include "tests/kit/fakes/FakeWinSound.h"
#include "ui/elements/FontFaces.h"
#include "ui/hand/HandClock.h"
#include "ui/mainwindow/FrmMain.h"
#include "ui/platform/QtMessageSink.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>
#include <QWidget>

#include <cstring>
#include <memory>

namespace {

class QuitAfterFirstPaint : public QObject {
protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_done) {
            m_done = true;
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return false;
    }

private:
    bool m_done = false;
};

} // namespace

int main(int argc, char **argv)
{
    const char *mode = argc > 1 ? argv[1] : "reelmark";
    QApplication app(argc, argv);
    QuitAfterFirstPaint quitter;
    reelmark::FixedRandom random;
    reelmark::FakeWinSound winSound;
    reelmark::QtMessageSink messages;
    reelmark::SteadyHandClock handClock;
    std::unique_ptr<QWidget> window;
    if (std::strcmp(mode, "minimal") == 0)
        window = std::make_unique<QWidget>();
    else if (std::strcmp(mode, "hello") == 0)
        window = std::make_unique<QLabel>(QStringLiteral("Hello"));
    else if (std::strcmp(mode, "menu") == 0) {
        auto main = std::make_unique<QMainWindow>();
        main->menuBar()->addMenu(QStringLiteral("File"));
        auto *label = new QLabel(QStringLiteral("Hello"), main.get());
        label->setFont(reelmark::makeFont({reelmark::FontFace::MsSansSerif, 11}, label->text()));
        main->setCentralWidget(label);
        window = std::move(main);
    } else
        window = std::make_unique<reelmark::FrmMain>(random, winSound, messages, handClock, std::string());
    window->installEventFilter(&quitter);
    window->show();
    return QApplication::exec();
}
