// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds arbitrary bytes to a WavePlayer as a file to load. The low bits of an
// input's last byte choose what follows the load: a play (bit 0 clear), then
// a second load of the same file over what the first left (bit 1 set) and a
// play after it (bit 2 clear). So loads follow loads and plays within one
// input, on a player made afresh for it: nothing is kept from one input to
// the next, so every allocation of an input is freed by its end and
// libFuzzer's leak check (run when they do not balance) finds only true
// leaks. The device maps formats as the ALSA layer does and aborts on any
// read outside the samples the player holds; the sanitizers catch every
// other bad access.
#include "tests/kit/fakes/FormatMappingDevice.h"
#include "tests/kit/fakes/RecordingMessageSink.h"
#include "tests/kit/fakes/ScriptedEventPump.h"

#include "sound/RiffFileReader.h"
#include "sound/WavePlayer.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <filesystem>

#include <stdlib.h>
#include <unistd.h>

namespace {

// A file in the temporary folder ($TMPDIR, best on tmpfs), reached by its
// path like any other and removed at exit.
class ScratchFile {
public:
    ScratchFile()
        : m_path((std::filesystem::temp_directory_path() / "reelmark-fuzz-XXXXXX").string())
    {
        m_descriptor = ::mkstemp(m_path.data());
        if (m_descriptor < 0)
            std::abort();
    }
    ScratchFile(const ScratchFile &) = delete;
    ScratchFile &operator=(const ScratchFile &) = delete;
    ~ScratchFile()
    {
        ::close(m_descriptor);
        ::unlink(m_path.c_str());
    }

    const std::string &path() const { return m_path; }

    // Writes over the old bytes and then cuts the file to size, so the pages
    // that hold it are kept from one input to the next.
    void replaceWith(const std::uint8_t *data, std::size_t size) const
    {
        std::size_t done = 0;
        while (done < size) {
            const ssize_t wrote = ::pwrite(m_descriptor, data + done, size - done, static_cast<off_t>(done));
            if (wrote <= 0)
                std::abort();
            done += static_cast<std::size_t>(wrote);
        }
        if (::ftruncate(m_descriptor, static_cast<off_t>(size)) != 0)
            std::abort();
    }

private:
    std::string m_path;
    int m_descriptor = -1;
};

// One for the whole run, as the game has: its file thread serves every input.
reelmark::RiffFileReader &sharedFiles()
{
    static reelmark::RiffFileReader files;
    return files;
}

struct Game {
    reelmark::RiffFileReader &files = sharedFiles();
    reelmark::WavePlayer *player = nullptr;
    reelmark::FormatMappingDevice device{[this] {
        const std::vector<std::uint8_t> &held = player->waveData();
        return std::span<const std::uint8_t>(held);
    }};
    // Boxes and pumps log nowhere: a fuzzed input is judged by the
    // sanitizers and the device's checks alone. The device finishes at the
    // write, so the wait never turns.
    reelmark::RecordingMessageSink messages;
    reelmark::ScriptedEventPump events;
    reelmark::SilentLog diagnostics;
    // Above every seed, the chime the largest.
    reelmark::WavePlayer wavePlayer{files, device, messages, events, diagnostics, 64U << 10U};

    Game() { player = &wavePlayer; }
};

void checkedLoad(Game &game, const std::string &path)
{
    const bool loaded = game.wavePlayer.LoadWave(path);
    if (loaded && game.wavePlayer.waveHeader().bufferLength > game.wavePlayer.waveData().size())
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const ScratchFile file;
    file.replaceWith(data, size);
    const std::string &path = file.path();
    const unsigned steps = size > 0 ? data[size - 1] : 0U;

    Game game;
    checkedLoad(game, path);
    if ((steps & 1U) == 0)
        game.wavePlayer.PlayWave();
    if ((steps & 2U) != 0) {
        checkedLoad(game, path);
        if ((steps & 4U) == 0)
            game.wavePlayer.PlayWave();
    }
    return 0;
}
