// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "services/DiagnosticLog.h"

#include <string>
#include <vector>

namespace reelmark {

// Keeps the lines written while switched on.
class RecordingDiagnosticLog final : public DiagnosticLog {
public:
    bool enabled() const override { return on; }
    void write(const std::string &line) override { lines.push_back(line); }

    bool on = true;
    std::vector<std::string> lines;
};

} // namespace reelmark
