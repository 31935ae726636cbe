// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tests/sound/TempDirectory.h"
#include "tests/sound/WaveFixtures.h"
#include "tests/support/CallLog.h"
#include "tests/support/FakeWaveOutDevice.h"
#include "tests/support/RecordingMessageSink.h"
#include "tests/support/RecordingRiffFiles.h"
#include "tests/support/ScriptedEventPump.h"

#include "sound/RiffFileReader.h"
#include "sound/WavePlayer.h"

#include <gtest/gtest.h>

#include <string>

namespace reelmark {

// A WavePlayer over real files and a fake device, sink and pump that all
// write to one log, so a test sees every call in order.
class SoundRig : public testing::Test {
protected:
    std::string fixturePath(const std::string &name) const { return directory.write(name + ".wav", waveFixture(name)); }

    bool load(const std::string &fixtureName) { return player.LoadWave(fixturePath(fixtureName)); }

    CallLog log;
    RiffFileReader reader;
    RecordingRiffFiles files{reader, log};
    FakeWaveOutDevice device{log};
    RecordingMessageSink messages{log};
    ScriptedEventPump events{log};
    WavePlayer player{files, device, messages, events};
    TempDirectory directory;
};

} // namespace reelmark
