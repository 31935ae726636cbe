// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/AlsaFormat.h"

namespace reelmark {
namespace {

snd_pcm_format_t sampleFormatOf(const WaveFormatFields &fields)
{
    switch (fields.formatTag) {
    case WaveFormatPcm:
        switch (fields.bitsPerSample) {
        case 8: return SND_PCM_FORMAT_U8;
        case 16: return SND_PCM_FORMAT_S16_LE;
        case 24: return SND_PCM_FORMAT_S24_3LE;
        case 32: return SND_PCM_FORMAT_S32_LE;
        default: return SND_PCM_FORMAT_UNKNOWN;
        }
    case WaveFormatIeeeFloat:
        return fields.bitsPerSample == 32   ? SND_PCM_FORMAT_FLOAT_LE
               : fields.bitsPerSample == 64 ? SND_PCM_FORMAT_FLOAT64_LE
                                            : SND_PCM_FORMAT_UNKNOWN;
    case WaveFormatALaw: return fields.bitsPerSample == 8 ? SND_PCM_FORMAT_A_LAW : SND_PCM_FORMAT_UNKNOWN;
    case WaveFormatMuLaw: return fields.bitsPerSample == 8 ? SND_PCM_FORMAT_MU_LAW : SND_PCM_FORMAT_UNKNOWN;
    default: return SND_PCM_FORMAT_UNKNOWN;
    }
}

} // namespace

std::optional<AlsaFormat> alsaFormatOf(const WaveFormatRecord &record)
{
    const WaveFormatFields fields = decodeWaveFormat(record);
    const snd_pcm_format_t format = sampleFormatOf(fields);
    if (format == SND_PCM_FORMAT_UNKNOWN || fields.channels == 0 || fields.channels > MaxPlayedChannels ||
        fields.samplesPerSecond < MinPlayedRate || fields.samplesPerSecond > MaxPlayedRate ||
        fields.blockAlign != fields.channels * fields.bitsPerSample / 8)
        return std::nullopt;
    return AlsaFormat{format, fields.channels, fields.samplesPerSecond};
}

std::size_t alsaFrameBytes(const AlsaFormat &format)
{
    const int bits = snd_pcm_format_physical_width(format.format);
    return bits <= 0 ? 0 : static_cast<std::size_t>(bits) / 8 * format.channels;
}

} // namespace reelmark
