// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tests/kit/fakes/CallLog.h"

#include "sound/WinSound.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace reelmark {

// The win sound, playing nothing: logs "sound.load <path>" (with " failed"
// when told to fail), "sound.play" and "sound.stop".
class FakeWinSound final : public WinSound {
public:
    FakeWinSound() = default;
    explicit FakeWinSound(CallLog &log)
        : m_record(log)
    {
    }

    bool LoadWave(std::string FileName) override
    {
        m_record("sound.load " + FileName + (loadSucceeds ? "" : " failed"));
        loadedPaths.push_back(std::move(FileName));
        return loadSucceeds;
    }
    void PlayWave() override
    {
        m_record("sound.play");
        if (duringPlay)
            duringPlay();
    }
    void stopPlayback() override { m_record("sound.stop"); }

    bool loadSucceeds = true;
    std::vector<std::string> loadedPaths;
    // Runs while the sound "plays": what the player does meanwhile.
    std::function<void()> duringPlay;

private:
    CallRecorder m_record;
};

} // namespace reelmark
