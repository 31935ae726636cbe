// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sound/WinSound.h"

namespace reelmark {

// The win sound of a player who asked for silence at start: it reads no file,
// opens no device and reports nothing, so a winning hand ends as soon as its
// payout is shown, as a losing hand does.
class SilentWinSound final : public WinSound {
public:
    bool LoadWave(std::string) override { return false; }
    void PlayWave() override {}
    void stopPlayback() override {}
};

} // namespace reelmark
