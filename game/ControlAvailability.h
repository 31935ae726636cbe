// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace reelmark {

// Which of the buttons "Bet 1", "Bet Max" and "Spin" may be pressed.
struct ControlAvailability {
    bool Bet1 = true;
    bool BetMax = true;
    bool Spin = false;

    friend bool operator==(const ControlAvailability &, const ControlAvailability &) = default;
};

} // namespace reelmark
