// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tests/kit/rigs/MachineStallWatch.h"

#include <chrono>
#include <cstdlib>

namespace reelmark {

// The bound on a wait that a player feels (a stop, a Quit), watched from its
// construction. In CI's `player-bounds` lane (REELMARK_PLAYER_BOUNDS set) it
// is half a second, loosened only by as long as the machine itself stood
// still meanwhile. Elsewhere, as where packages are built on machines of
// every speed and load, it only catches a wait that never ends.
class FeltBound {
public:
    static constexpr std::chrono::milliseconds Felt{500};
    static constexpr std::chrono::milliseconds Hung{10'000};

    static bool strict() { return std::getenv("REELMARK_PLAYER_BOUNDS") != nullptr; }

    std::chrono::milliseconds allowed() const
    {
        if (!strict())
            return Hung;
        return Felt + std::chrono::duration_cast<std::chrono::milliseconds>(m_watch.longestStall());
    }

private:
    MachineStallWatch m_watch;
};

} // namespace reelmark
