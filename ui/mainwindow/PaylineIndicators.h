// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/Paylines.h"
#include "ui/elements/ElementFactory.h"
#include "ui/mainwindow/MainWindowLayout.h"

#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace reelmark {

class PipLabel;

// The main window's eight payline indicators. Each shows the line bet of its
// payline in its colour, in the high-contrast look also as pips, and in the
// name assistive tools read ("Payline 1, middle row: 4 credits"). Until its
// first line bet an indicator keeps its colour from the start.
class PaylineIndicators {
public:
    explicit PaylineIndicators(const BuiltElements<MainWindowElements> &built);

    // The indicator of payline 1 to 8 shows a line bet of 0 to 4, painted at once.
    void show(int payline, std::int16_t lineBet);
    // Every indicator in the high-contrast look or the design's, painted with
    // the window's next paint.
    void setHighContrast(bool on);

private:
    void paint(std::size_t index);

    std::array<PipLabel *, PaylineCount> m_labels{};
    // What names each indicator besides its stake: "Payline 1, middle row".
    std::array<QString, PaylineCount> m_paylineNames;
    // The line bet each indicator shows; none while it keeps its colour from the start.
    std::array<std::optional<std::int16_t>, PaylineCount> m_lineBetsShown{};
    bool m_highContrast = false;
};

} // namespace reelmark
