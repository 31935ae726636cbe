// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "services/DiagnosticLog.h"

#include <QLoggingCategory>

namespace reelmark {

// The sound's causes of failure, as debug messages of the logging category
// "reelmark.sound": off unless switched on the Qt way, e.g.
// QT_LOGGING_RULES="reelmark.sound.debug=true". Qt's message handler writes
// them to stderr, which a desktop session hands to the journal.
Q_DECLARE_LOGGING_CATEGORY(soundCategory)

class QtSoundLog final : public DiagnosticLog {
public:
    bool enabled() const override;
    void write(const std::string &line) override;
};

} // namespace reelmark
