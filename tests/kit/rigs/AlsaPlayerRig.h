// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tests/kit/fakes/CallLog.h"
#include "tests/kit/fakes/RecordingDiagnosticLog.h"
#include "tests/kit/fakes/RecordingMessageSink.h"
#include "tests/kit/fakes/ScriptedEventPump.h"
#include "tests/kit/fakes/WatchedDevice.h"

#include "sound/AlsaWaveOut.h"
#include "sound/RiffFileReader.h"
#include "sound/WavePlayer.h"

namespace reelmark {

// A WavePlayer on files and the real ALSA layer, as the game makes it, with a
// device that notes the hand-over of the buffer; messages go to `log`, the
// pump logs nothing, and the diagnostic lines are kept.
struct AlsaPlayerRig {
    CallLog log;
    RiffFileReader files;
    AlsaWaveOut alsa;
    WatchedDevice device{alsa};
    RecordingMessageSink messages{log};
    ScriptedEventPump events{log};
    RecordingDiagnosticLog diagnostics;
    WavePlayer player{files, device, messages, events, diagnostics};

    AlsaPlayerRig() { events.logCalls = false; }
};

} // namespace reelmark
