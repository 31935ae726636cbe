// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace reelmark {

// Where a subsystem says why something failed, for a player or packager who
// asks: silent unless switched on. The player sees only the message boxes.
class DiagnosticLog {
public:
    virtual ~DiagnosticLog() = default;
    // Whether lines are kept; callers build no text while it is false.
    virtual bool enabled() const = 0;
    // One line, without a newline.
    virtual void write(const std::string &line) = 0;
};

// Keeps nothing.
class SilentLog final : public DiagnosticLog {
public:
    bool enabled() const override { return false; }
    void write(const std::string &) override {}
};

} // namespace reelmark
