// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/kit/fakes/FormatMappingDevice.h"

#include <cstdlib>
#include <utility>

namespace reelmark {
namespace {

// Accepts a format only if it maps to an ALSA format with a nonzero frame size; queryFormat() and
// open() both ask here, so they agree, and write() can divide by that size. The mapping stored by
// open() also serves as the open state: the other calls check it, and close() clears it. Playback
// has no duration, as write() reads the samples and sets the done bit before returning.
std::optional<AlsaFormat> playable(const WaveFormatRecord &format)
{
    std::optional<AlsaFormat> mapped = alsaFormatOf(format);
    if (mapped && alsaFrameBytes(*mapped) == 0)
        mapped.reset();
    return mapped;
}

} // namespace

FormatMappingDevice::FormatMappingDevice(std::function<std::span<const std::uint8_t>()> heldSamples)
    : m_heldSamples(std::move(heldSamples))
{
}

bool FormatMappingDevice::queryFormat(const WaveFormatRecord &format)
{
    return playable(format).has_value();
}

bool FormatMappingDevice::open(WaveOutHandle &handle, const WaveFormatRecord &format)
{
    m_opened = playable(format);
    if (!m_opened)
        return false;
    handle = OpenedHandle;
    return true;
}

bool FormatMappingDevice::prepareHeader(WaveOutHandle handle, WaveHeader &header)
{
    return handle == OpenedHandle && m_opened && header.data != nullptr;
}

bool FormatMappingDevice::write(WaveOutHandle handle, WaveHeader &header)
{
    if (handle != OpenedHandle || !m_opened)
        return false;
    const std::size_t frameBytes = alsaFrameBytes(*m_opened);
    // Rounds down to whole frames: 10 bytes in 4-byte frames give 10 / 4 * 4 = 8, so a trailing
    // partial frame is neither checked nor read.
    const std::size_t bytes = header.bufferLength / frameBytes * frameBytes;
    const std::span<const std::uint8_t> held = m_heldSamples();
    const auto start = reinterpret_cast<std::uintptr_t>(header.data);
    const auto heldStart = reinterpret_cast<std::uintptr_t>(held.data());
    // Subtracts instead of adding, since start + bytes could wrap. With 100 bytes held and a start
    // 96 bytes in, 4 remain, so a write of 8 aborts. The order matters: start - heldStart is
    // meaningful only once start is known not to be lower.
    if (bytes > 0 &&
        (start < heldStart || start - heldStart > held.size() || bytes > held.size() - (start - heldStart)))
        std::abort();
    for (std::size_t k = 0; k < bytes; ++k)
        checksum += header.data[k];
    header.flags.fetch_or(WaveHeaderDone, std::memory_order_release);
    return true;
}

bool FormatMappingDevice::unprepareHeader(WaveOutHandle handle, WaveHeader &header)
{
    return handle == OpenedHandle && header.isDone();
}

bool FormatMappingDevice::close(WaveOutHandle handle)
{
    const bool wasOpen = handle == OpenedHandle && m_opened;
    m_opened.reset();
    return wasOpen;
}

void FormatMappingDevice::stop(WaveOutHandle) {}

} // namespace reelmark
