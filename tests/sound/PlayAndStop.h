// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tests/support/ScriptedEventPump.h"

#include "sound/WavePlayer.h"

#include <chrono>
#include <optional>

namespace reelmark {

// Plays what `player` has loaded and, from an event handled during the wait,
// calls stopPlayback once `after` has passed since the play began, as Quit
// does. Returns how long PlayWave took to return after that call, or nothing
// when the sound ended first.
inline std::optional<std::chrono::steady_clock::duration>
playAndStopAfter(WavePlayer &player, ScriptedEventPump &events, std::chrono::steady_clock::duration after)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    std::optional<Clock::time_point> stoppedAt;
    events.onPump = [&](int) {
        if (!stoppedAt && Clock::now() - start >= after) {
            stoppedAt = Clock::now();
            player.stopPlayback();
        }
    };
    player.PlayWave();
    const Clock::time_point returnedAt = Clock::now();
    events.onPump = nullptr;
    if (!stoppedAt)
        return std::nullopt;
    return returnedAt - *stoppedAt;
}

} // namespace reelmark
