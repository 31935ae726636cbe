// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace reelmark {

// The win sound as a hand uses it: load at the start of every hand, play after
// a win. Both report their own failures; PlayWave returns when the sound has
// ended and keeps the windows' events flowing meanwhile.
class WinSound {
public:
    virtual ~WinSound() = default;
    virtual bool LoadWave(std::string FileName) = 0;
    virtual void PlayWave() = 0;
    // Ends a sound that is playing at once, so a waiting PlayWave returns
    // promptly (used when the program quits). Does nothing when none plays.
    virtual void stopPlayback() = 0;
};

} // namespace reelmark
