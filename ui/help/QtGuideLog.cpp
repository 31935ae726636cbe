// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/help/QtGuideLog.h"

#include <QString>

namespace reelmark {

// Passes each line to Qt's logging as a warning; with the category's threshold at QtInfoMsg,
// warnings are on until logging rules disable them.
Q_LOGGING_CATEGORY(helpCategory, "reelmark.help", QtInfoMsg)

bool QtGuideLog::enabled() const
{
    return helpCategory().isWarningEnabled();
}

void QtGuideLog::write(const std::string &line)
{
    qCWarning(helpCategory).noquote() << QString::fromStdString(line);
}

} // namespace reelmark
