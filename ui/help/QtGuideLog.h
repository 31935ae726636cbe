// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "services/DiagnosticLog.h"

#include <QLoggingCategory>

namespace reelmark {

// Why the guide did not open, as a warning of the logging category
// "reelmark.help": on unless switched off, since nothing else tells the player
// that F1 found no program to show the guide. Qt's message handler writes it
// to stderr, which a desktop session hands to the journal.
Q_DECLARE_LOGGING_CATEGORY(helpCategory)

class QtGuideLog final : public DiagnosticLog {
public:
    bool enabled() const override;
    void write(const std::string &line) override;
};

} // namespace reelmark
