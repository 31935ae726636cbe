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

// The ALSA parameters for a format record, when it describes one we can play.
std::optional<AlsaFormat> alsaFormatOf(const WaveFormatRecord &record);

// Bytes that ALSA takes from the buffer per frame of `format`.
std::size_t alsaFrameBytes(const AlsaFormat &format);

} // namespace reelmark
