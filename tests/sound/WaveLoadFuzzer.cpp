// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds arbitrary bytes to LoadWave as a file, then plays whatever it left,
// against a device that accepts every format and finishes at once. The
// sanitizers catch any read outside the file's bytes or the samples held.
#include "CallLog.h"
#include "FakeWaveOutDevice.h"
#include "RecordingMessageSink.h"
#include "ScriptedEventPump.h"

#include "sound/RiffFileReader.h"
#include "sound/WavePlayer.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <sys/mman.h>
#include <unistd.h>

namespace {

// An in-memory file, reached by path like any other.
class MemoryFile {
public:
    MemoryFile()
        : m_descriptor(::memfd_create("wave", MFD_CLOEXEC))
    {
        if (m_descriptor < 0)
            std::abort();
    }

    std::string path() const { return "/proc/self/fd/" + std::to_string(m_descriptor); }

    void replaceWith(const std::uint8_t *data, std::size_t size) const
    {
        if (::ftruncate(m_descriptor, 0) != 0)
            std::abort();
        std::size_t done = 0;
        while (done < size) {
            const ssize_t wrote = ::pwrite(m_descriptor, data + done, size - done, static_cast<off_t>(done));
            if (wrote <= 0)
                std::abort();
            done += static_cast<std::size_t>(wrote);
        }
    }

private:
    int m_descriptor;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const MemoryFile file;
    static const std::string path = file.path();
    file.replaceWith(data, size);

    reelmark::CallLog log;
    reelmark::RiffFileReader files;
    reelmark::FakeWaveOutDevice device(log);
    device.finishOnWrite = true;
    reelmark::RecordingMessageSink messages(log);
    reelmark::ScriptedEventPump events(log);
    reelmark::WavePlayer player(files, device, messages, events);

    const bool loaded = player.LoadWave(path);
    player.PlayWave();
    if (loaded && device.played.size() != player.waveHeader().bufferLength)
        std::abort();
    return 0;
}
