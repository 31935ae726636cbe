// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/QtSoundLog.h"

#include <QString>

namespace reelmark {

// Debug messages are off by default; warnings and above would be on.
Q_LOGGING_CATEGORY(soundCategory, "reelmark.sound", QtInfoMsg)

bool QtSoundLog::enabled() const
{
    return soundCategory().isDebugEnabled();
}

void QtSoundLog::write(const std::string &line)
{
    qCDebug(soundCategory).noquote() << QString::fromStdString(line);
}

} // namespace reelmark
