// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tests/support/CallLog.h"
#include "tests/support/FakeRandom.h"
#include "tests/support/FakeWinSound.h"
#include "tests/support/RecordingMessageSink.h"
#include "tests/ui/FrmMainTestPeer.h"
#include "ui/hand/HandClock.h"
#include "ui/mainwindow/FrmMain.h"
#include "ui/platform/PlayerLanguage.h"

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <cmath>
#include <string_view>

namespace reelmark {

// A main window with fakes for everything it talks to.
struct MainWindowFixture {
    // The game's English as a player gets it, with its plural forms ("1 credit").
    PlayerLanguage english{{}, QStringLiteral(REELMARK_TRANSLATIONS_DIR)};
    CallLog log;
    FixedRandom random;
    FakeWinSound winSound{log};
    RecordingMessageSink messages;
    SteadyHandClock clock;
    FrmMain window{random, winSound, messages, clock, std::string()};

    QWidget *client() const { return window.centralWidget(); }

    template <typename T = QWidget>
    T *element(std::string_view name) const
    {
        return window.findChild<T *>(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    }
};

// The client area as drawn, read in client pixels whatever the device pixel ratio.
class ClientShot {
public:
    explicit ClientShot(QWidget *client)
        : m_image(client->grab().toImage())
        , m_ratio(m_image.devicePixelRatio())
    {
    }

    QColor at(int x, int y) const
    {
        // The middle of the device pixels that make up client pixel (x, y).
        const int dx = static_cast<int>(std::floor((x + 0.5) * m_ratio));
        const int dy = static_cast<int>(std::floor((y + 0.5) * m_ratio));
        return m_image.pixelColor(dx, dy);
    }

    const QImage &image() const { return m_image; }
    qreal ratio() const { return m_ratio; }

private:
    QImage m_image;
    qreal m_ratio;
};

} // namespace reelmark
