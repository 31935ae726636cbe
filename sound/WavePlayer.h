// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "services/DiagnosticLog.h"
#include "services/EventPump.h"
#include "services/MessageSink.h"
#include "sound/RiffFileService.h"
#include "sound/WaveFormatRecord.h"
#include "sound/WaveHeader.h"
#include "sound/WaveOutDevice.h"
#include "sound/WinSound.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace reelmark {

// Loads a RIFF WAVE file into memory and plays it on the output device,
// reporting every failure through `messages` and its cause (the file's walk,
// the device's error) through `diagnostics`. The program makes one for the
// whole run, from collaborators that outlive it:
//
//     RiffFileReader files;
//     AlsaWaveOut device;
//     WavePlayer player(files, device, messageSink, eventPump, soundLog);
//
// PlayWave lets the window handle its events while the device opens and
// while it plays. Meanwhile LoadWave and PlayWave called from an event
// handler return at once (LoadWave with false) and show nothing, and
// stopPlayback gives up the open or ends the sound, silently.
class WavePlayer final : public WinSound {
public:
    // A "data" chunk larger than this is refused as unreadable: 64 MiB is over
    // six minutes of 48 kHz 16-bit stereo, far above any game sound.
    static constexpr std::uint32_t MaxWaveDataBytes = 64U << 20U;

    // `maxWaveDataBytes` may lower the limit on samples: a fuzzer's inputs soon
    // declare sizes near it, and zeroing 64 MiB at such loads would slow it
    // manyfold.
    WavePlayer(RiffFileService &files, WaveOutDevice &device, MessageSink &messages, EventPump &events,
               DiagnosticLog &diagnostics = silentLog(), std::uint32_t maxWaveDataBytes = MaxWaveDataBytes);
    WavePlayer(const WavePlayer &) = delete;
    WavePlayer &operator=(const WavePlayer &) = delete;

    bool LoadWave(std::string FileName) override;
    void PlayWave() override;
    void stopPlayback() override;

    const std::vector<std::uint8_t> &waveData() const { return WaveData; }
    const WaveFormatRecord &waveFormat() const { return WaveFormat; }
    const WaveHeader &waveHeader() const { return WaveHdr; }

private:
    static DiagnosticLog &silentLog();

    // Shows a failure's message box, its cause written to the diagnostic log first.
    void fail(const char *text, const char *title, MessageStyle style, const std::string &cause);
    // The same for a "RIFF File Error", with the file service's cause.
    void failOnFile(const char *text);
    // The device's open, with the window's events handled while it goes on.
    bool openDevice();
    // Runs a load from the RIFF form search on, with the file open.
    bool loadFromOpenFile(RiffHandle file);
    void closeDevice();
    void releaseWaveData();

    RiffFileService &m_files;
    WaveOutDevice &m_device;
    MessageSink &m_messages;
    EventPump &m_events;
    DiagnosticLog &m_diagnostics;
    const std::uint32_t m_maxWaveDataBytes;

    std::vector<std::uint8_t> WaveData;
    WaveOutHandle hWaveOut = 0;
    WaveFormatRecord WaveFormat{};
    WaveHeader WaveHdr;

    // Whether WaveHdr describes bytes that WaveData holds now.
    bool m_headerDescribesWaveData = false;
    // Set while LoadWave or PlayWave runs: PlayWave turns the event loop while
    // it waits, and a handler reaching the player then must not start another.
    bool m_busy = false;
    // Set while PlayWave waits for the device to open or to play: only then
    // has stopPlayback something to stop.
    bool m_waiting = false;
    // Set by stopPlayback: a give-up open is then no failure to show.
    bool m_stopped = false;
};

} // namespace reelmark
