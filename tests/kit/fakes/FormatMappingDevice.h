// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sound/AlsaFormat.h"
#include "sound/WaveOutDevice.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>

namespace reelmark {

// An output device that takes formats as the ALSA layer maps them and, at a
// write, reads the frames ALSA would read, finishing at once. It aborts when
// those bytes are not all inside `heldSamples()`, the buffer the header's
// owner holds now, so a fuzzer sees every read outside it as a crash.
class FormatMappingDevice final : public WaveOutDevice {
public:
    explicit FormatMappingDevice(std::function<std::span<const std::uint8_t>()> heldSamples);

    bool queryFormat(const WaveFormatRecord &format) override;
    bool open(WaveOutHandle &handle, const WaveFormatRecord &format) override;
    bool prepareHeader(WaveOutHandle handle, WaveHeader &header) override;
    bool write(WaveOutHandle handle, WaveHeader &header) override;
    bool unprepareHeader(WaveOutHandle handle, WaveHeader &header) override;
    bool close(WaveOutHandle handle) override;
    void stop(WaveOutHandle handle) override;

    // A sum of every byte played, so that no read is optimised away.
    std::uint64_t checksum = 0;

private:
    static constexpr WaveOutHandle OpenedHandle = 1;

    std::function<std::span<const std::uint8_t>()> m_heldSamples;
    std::optional<AlsaFormat> m_opened;
};

} // namespace reelmark
