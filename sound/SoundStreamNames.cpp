// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/SoundStreamNames.h"

#include <cstdlib>

namespace reelmark {
namespace {

std::string_view trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\n");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\n");
    return text.substr(first, last - first + 1);
}

std::optional<std::string_view> environment(const char *name)
{
    const char *const value = std::getenv(name);
    return value != nullptr ? std::optional<std::string_view>(value) : std::nullopt;
}

} // namespace

std::string pipeWireStreamProperties(const SoundStreamIdentity &identity, std::optional<std::string_view> playerValue)
{
    std::string value = "{ application.name = \"" + std::string(identity.applicationName) + "\" application.id = \"" +
                        std::string(identity.applicationId) + "\" application.icon-name = \"" +
                        std::string(identity.iconName) + "\"";
    // The plugin reads one object, its braces optional: the player's keys go
    // inside ours.
    std::string_view player = trimmed(playerValue.value_or(std::string_view()));
    if (player.size() >= 2 && player.front() == '{' && player.back() == '}')
        player = trimmed(player.substr(1, player.size() - 2));
    if (!player.empty())
        value += " " + std::string(player);
    return value + " }";
}

std::string pulseStreamProperties(const SoundStreamIdentity &identity, std::optional<std::string_view> playerValue)
{
    std::string value = "application.name='" + std::string(identity.applicationName) + "' application.id='" +
                        std::string(identity.applicationId) + "' application.icon_name='" +
                        std::string(identity.iconName) + "'";
    const std::string_view player = trimmed(playerValue.value_or(std::string_view()));
    if (!player.empty())
        value += " " + std::string(player);
    return value;
}

void nameSoundStreams(const SoundStreamIdentity &identity)
{
    ::setenv("PIPEWIRE_ALSA", pipeWireStreamProperties(identity, environment("PIPEWIRE_ALSA")).c_str(), 1);
    ::setenv("PULSE_PROP", pulseStreamProperties(identity, environment("PULSE_PROP")).c_str(), 1);
}

} // namespace reelmark
