// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sound/WaveFormatRecord.h"

#include <alsa/asoundlib.h>

#include <cstddef>
#include <optional>

namespace reelmark {

// How ALSA is asked to play a WAVE format record: interleaved frames of whole
// samples.
struct AlsaFormat {
    snd_pcm_format_t format = SND_PCM_FORMAT_UNKNOWN;
    unsigned channels = 0;
    unsigned rate = 0;
};

// What the sound cards and servers of a desktop play. PipeWire takes at
// most 64 channels (SPA_AUDIO_MAX_CHANNELS, and the limit of its ALSA plugin)
// and at most 384 kHz (its ALSA plugin's 8 x 48 kHz); 8 kHz, telephone sound,
// is the lowest rate in use, and below it the 0.6 s chime would last for
// minutes (at 1 Hz, for hours) with the buttons disabled.
inline constexpr unsigned MaxPlayedChannels = 64;
inline constexpr unsigned MinPlayedRate = 8'000;
inline constexpr unsigned MaxPlayedRate = 384'000;

// The ALSA parameters for a format record, when it describes one we can
// play: whole samples of a format ALSA has, in the bounds above.
std::optional<AlsaFormat> alsaFormatOf(const WaveFormatRecord &record);

// Bytes that ALSA takes from the buffer per frame of `format`.
std::size_t alsaFrameBytes(const AlsaFormat &format);

} // namespace reelmark
