// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds arbitrary bytes to one WavePlayer, kept across inputs as the game keeps
// it, as a file to load; the lowest bit of an input's last byte says whether
// a play follows the load, so loads also follow loads. The device maps
// formats as the ALSA layer does and aborts on any read outside the samples
// the player holds; the sanitizers catch every other bad access.
#include "CallLog.h"
#include "FormatMappingDevice.h"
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

// A file in memory, reached by path like any other.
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

struct Game {
    reelmark::CallLog log;
    reelmark::RiffFileReader files;
    reelmark::WavePlayer *player = nullptr;
    reelmark::FormatMappingDevice device{[this] {
        const std::vector<std::uint8_t> &held = player->waveData();
        return std::span<const std::uint8_t>(held);
    }};
    reelmark::RecordingMessageSink messages{log};
    reelmark::ScriptedEventPump events{log};
    reelmark::WavePlayer wavePlayer{files, device, messages, events};

    Game() { player = &wavePlayer; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const MemoryFile file;
    static const std::string path = file.path();
    static Game game;
    file.replaceWith(data, size);
    game.log.clear();

    const bool loaded = game.wavePlayer.LoadWave(path);
    if (loaded && game.wavePlayer.waveHeader().bufferLength > game.wavePlayer.waveData().size())
        std::abort();
    if (size > 0 && (data[size - 1] & 1U) == 0)
        game.wavePlayer.PlayWave();
    return 0;
}
