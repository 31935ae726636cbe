// Starts either the game's main window or a minimal Qt Widgets window and
// quits as soon as it has been painted once, so a script can time the two
// start-ups and compare their peak memory.
#include "UiFakes.h"
#include "ui/FrmMain.h"
#include "ui/QtMessageSink.h"

#include <QApplication>
#include <QEvent>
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
    const bool minimal = argc > 1 && std::strcmp(argv[1], "minimal") == 0;
    QApplication app(argc, argv);
    QuitAfterFirstPaint quitter;
    reelmark::FixedRandom random;
    reelmark::CountingWinSound winSound;
    reelmark::QtMessageSink messages;
    std::unique_ptr<QWidget> window;
    if (minimal)
        window = std::make_unique<QWidget>();
    else
        window = std::make_unique<reelmark::FrmMain>(random, winSound, messages);
    window->installEventFilter(&quitter);
    window->show();
    return QApplication::exec();
}
