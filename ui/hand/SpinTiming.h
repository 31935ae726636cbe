// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>

namespace reelmark {

// Animation frames in each of a hand's stop phases, one phase per cell.
inline constexpr int FramesPerPhase = 15;

// The pause in every frame, chosen so that a hand lasts about two seconds, the
// pace of a real machine.
inline constexpr std::chrono::milliseconds FramePause{15};

// The pause after "Spin" alone has taken the last stake again, so the player
// sees the credits drop before the grid moves.
inline constexpr std::chrono::milliseconds RepeatBetPause{400};

// The pauses one hand waits; zero pauses play a hand as fast as it paints.
struct SpinPauses {
    std::chrono::steady_clock::duration frame = FramePause;
    std::chrono::steady_clock::duration repeatBet = RepeatBetPause;
};

} // namespace reelmark
