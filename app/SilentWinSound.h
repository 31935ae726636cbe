#pragma once

#include "sound/WinSound.h"

namespace reelmark {

// Stands in for the ALSA win sound until it is wired here: loads nothing and
// plays nothing.
class SilentWinSound final : public WinSound {
public:
    bool LoadWave(std::string) override { return true; }
    void PlayWave() override {}
    void stopPlayback() override {}
};

} // namespace reelmark
