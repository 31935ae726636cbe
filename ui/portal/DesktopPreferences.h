// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace reelmark {

// What the player's desktop asks of the game's look and motion. Both false
// when the desktop says nothing, or nothing that can be read.
struct DesktopPreferences {
    bool highContrast = false;
    bool reducedMotion = false;

    friend bool operator==(const DesktopPreferences &, const DesktopPreferences &) = default;
};

} // namespace reelmark
