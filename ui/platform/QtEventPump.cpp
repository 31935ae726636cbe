// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/QtEventPump.h"

#include <QCoreApplication>

#include <chrono>
#include <thread>

namespace reelmark {

void QtEventPump::processPendingEvents()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    // The caller turns the loop until the sound ends: without a pause it would
    // keep a core busy for the whole sound. A millisecond is far below what a
    // player notices and frees the processor.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

} // namespace reelmark
