// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tests/support/CallLog.h"
#include "tests/support/FakeRandom.h"
#include "tests/support/FakeWinSound.h"
#include "tests/support/RecordingMessageSink.h"
#include "tests/support/ui/FakeClock.h"

#include "ui/mainwindow/FrmMain.h"
#include "ui/platform/PlayerLanguage.h"

#include <QLatin1String>
#include <QWidget>

#include <utility>

namespace reelmark::test {

// The game's window, shown and active, with fakes for the random source, the
// win sound, the message boxes and the clock. The sound and the clock log to
// `log`, and so do the draws when asked.
struct WindowWithFakes {
    enum class Draws { Unlogged, Logged };

    explicit WindowWithFakes(ScriptedRandom::Script script, Draws draws = Draws::Unlogged)
        : random(std::move(script), draws == Draws::Logged ? logDraws(log) : ScriptedRandom::DrawObserver{})
    {
        window.show();
        window.activateWindow();
    }

    // The game's English as a player gets it, with its plural forms ("1 credit").
    PlayerLanguage english{{}, QStringLiteral(REELMARK_TRANSLATIONS_DIR)};
    CallLog log;
    ScriptedRandom random;
    FakeWinSound sound{log};
    RecordingMessageSink messages;
    FakeClock clock{log};
    FrmMain window{random, sound, messages, clock, "/usr/share/reelmark/win.wav"};

    template <typename T = QWidget>
    T *element(const char *name) const
    {
        T *found = window.findChild<T *>(QLatin1String(name));
        if (found == nullptr)
            qFatal("no element %s", name);
        return found;
    }
};

} // namespace reelmark::test
