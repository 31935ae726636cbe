// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/SoundStreamNames.h"

#include <cstdlib>

namespace reelmark {
namespace {

// The blanks of both variables; PipeWire's parser counts the carriage return
// of a value written on another system among them.
constexpr std::string_view Blanks = " \t\r\n";

std::string_view trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(Blanks);
    return text.substr(first, last - first + 1);
}

std::optional<std::string_view> environment(const char *name)
{
    const char *const value = std::getenv(name);
    return value != nullptr ? std::optional<std::string_view>(value) : std::nullopt;
}

// What PipeWire's parser (SPA's relaxed JSON) takes from PIPEWIRE_ALSA: one
// object, its braces optional and anything after its closing brace unread;
// strings in double quotes with backslash escapes, which may run to the end
// of the value; comments from '#' to the end of the line. The player's keys
// are the object's inside, and how the value ended: within a string (after
// an escape, or not) or within a comment, which would swallow what follows.
struct PlayerKeys {
    std::string_view keys;
    enum class Ends { Plain, InString, InEscape, InComment } ends = Ends::Plain;
};

PlayerKeys playerKeysOf(std::string_view value)
{
    enum class State { Plain, String, Escape, Comment };
    std::size_t at = 0;
    // Before the first token: separators and comments.
    while (at < value.size()) {
        const char c = value[at];
        if (c == '#') {
            const auto line = value.find('\n', at);
            at = line == std::string_view::npos ? value.size() : line + 1;
        } else if (Blanks.find(c) != std::string_view::npos || c == ':' || c == '=' || c == ',' || c == '\0') {
            ++at;
        } else {
            break;
        }
    }
    const bool braced = at < value.size() && value[at] == '{';
    const std::size_t begin = braced ? at + 1 : 0;
    std::size_t end = value.size();
    State state = State::Plain;
    int depth = 0;
    for (std::size_t i = begin; i < value.size(); ++i) {
        const char c = value[i];
        switch (state) {
        case State::String: state = c == '\\' ? State::Escape : c == '"' ? State::Plain : State::String; continue;
        case State::Escape: state = State::String; continue;
        case State::Comment:
            if (c == '\n')
                state = State::Plain;
            continue;
        case State::Plain: break;
        }
        if (c == '"') {
            state = State::String;
        } else if (c == '#') {
            state = State::Comment;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if ((c == '}' || c == ']') && depth > 0) {
            --depth;
        } else if (c == '}' && braced) {
            end = i;
            break;
        }
    }
    PlayerKeys keys{trimmed(value.substr(begin, end - begin))};
    if (end == value.size()) {
        keys.ends = state == State::String    ? PlayerKeys::Ends::InString
                    : state == State::Escape  ? PlayerKeys::Ends::InEscape
                    : state == State::Comment ? PlayerKeys::Ends::InComment
                                              : PlayerKeys::Ends::Plain;
    }
    return keys;
}

} // namespace

std::string pipeWireStreamProperties(const SoundStreamIdentity &identity, std::optional<std::string_view> playerValue)
{
    std::string value = "{ application.name = \"" + std::string(identity.applicationName) + "\" application.id = \"" +
                        std::string(identity.applicationId) + "\" application.icon-name = \"" +
                        std::string(identity.iconName) + "\"";
    // The plugin reads one object: the player's keys go inside ours, and
    // our closing brace stays outside any string or comment they end in.
    const PlayerKeys player = playerKeysOf(playerValue.value_or(std::string_view()));
    if (!player.keys.empty())
        value += " " + std::string(player.keys);
    switch (player.ends) {
    case PlayerKeys::Ends::Plain: break;
    case PlayerKeys::Ends::InString: value += '"'; break;
    case PlayerKeys::Ends::InEscape: value += "\"\""; break;
    case PlayerKeys::Ends::InComment: value += '\n'; break;
    }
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
