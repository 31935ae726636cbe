// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace reelmark {

// How the win sound's stream names itself to the desktop's mixers and session
// manager, through the environment that the sound servers' ALSA plugins read
// when they open a stream: PIPEWIRE_ALSA (pipewire-alsa) and PULSE_PROP
// (PulseAudio's plugin). A session manager keeps a mute or volume the player
// sets by these names, so they must be the same in every run and shared with
// no other program: no media role, which WirePlumber would key on first.
struct SoundStreamIdentity {
    std::string_view applicationName;
    std::string_view applicationId; // the desktop entry's id
    std::string_view iconName;
};

// PIPEWIRE_ALSA's value: our names first, then whatever the player set there,
// whose keys win, as the plugin reads later keys over earlier ones.
std::string pipeWireStreamProperties(const SoundStreamIdentity &identity, std::optional<std::string_view> playerValue);

// PULSE_PROP's value, merged the same way.
std::string pulseStreamProperties(const SoundStreamIdentity &identity, std::optional<std::string_view> playerValue);

// Sets both variables for this process. Call it before any thread exists:
// setenv is not safe while another thread may read the environment.
void nameSoundStreams(const SoundStreamIdentity &identity);

} // namespace reelmark
