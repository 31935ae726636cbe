// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sound/WinSound.h"

#include <string>

namespace reelmark {

// Counts what a hand or a command asks of the win sound; plays nothing.
class CountingWinSound final : public WinSound {
public:
    bool LoadWave(std::string) override
    {
        ++loads;
        return true;
    }
    void PlayWave() override { ++plays; }
    void stopPlayback() override { ++stops; }
    int loads = 0;
    int plays = 0;
    int stops = 0;
};

} // namespace reelmark
