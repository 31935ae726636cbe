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
};

} // namespace reelmark
