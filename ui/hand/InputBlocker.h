// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace reelmark {

// Keeps the player's input (mouse, keys, shortcuts) from the game's windows
// while a hand holds the thread. Input made while blocked is dropped, never
// delivered later.
class InputBlocker {
public:
    virtual ~InputBlocker() = default;
    virtual void block() = 0;
    // Drops what queued up while blocked, then lets input through again.
    // Requests that are no input (an assistive tool's press of a button,
    // carried out by the button only while it is enabled, or of a menu
    // item) are handled then as well: call it while the controls that must
    // not act are disabled; a command that stays enabled asks whether the
    // blocker still blocks.
    virtual void discardBlockedAndUnblock() = 0;
};

} // namespace reelmark
