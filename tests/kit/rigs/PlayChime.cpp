// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Plays one WAVE file on ALSA's default device as the game plays its chime,
// in a process of its own: a later run, for the tests of what a sound server
// keeps between runs. Exits 1 when a box would have been shown.
#include "tests/kit/fakes/RecordingMessageSink.h"
#include "tests/kit/fakes/ScriptedEventPump.h"

#include "sound/AlsaWaveOut.h"
#include "sound/RiffFileReader.h"
#include "sound/WavePlayer.h"

int main(int argc, char **argv)
{
    if (argc != 2)
        return 2;
    reelmark::RiffFileReader files;
    reelmark::AlsaWaveOut device;
    reelmark::RecordingMessageSink messages;
    reelmark::ScriptedEventPump events;
    reelmark::WavePlayer player(files, device, messages, events);
    player.LoadWave(argv[1]);
    player.PlayWave();
    return messages.messages.empty() ? 0 : 1;
}
