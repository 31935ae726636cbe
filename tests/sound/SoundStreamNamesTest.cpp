// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/SoundStreamNames.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace reelmark {
namespace {

constexpr SoundStreamIdentity Game{"Reelmark", "io.github.reelmark.Reelmark", "io.github.reelmark.Reelmark"};

const std::string OursForPipeWire = "application.name = \"Reelmark\" application.id = \"io.github.reelmark.Reelmark\" "
                                    "application.icon-name = \"io.github.reelmark.Reelmark\"";
const std::string OursForPulse = "application.name='Reelmark' application.id='io.github.reelmark.Reelmark' "
                                 "application.icon_name='io.github.reelmark.Reelmark'";

struct MergeCase {
    const char *what;
    std::optional<std::string> player; // the variable's value before the game starts
    std::string merged;
};

// PIPEWIRE_ALSA holds one object, its braces optional: the player's keys go
// after ours inside one pair of braces, so that theirs win.
const MergeCase PipeWireCases[] = {
    {"unset", std::nullopt, "{ " + OursForPipeWire + " }"},
    {"empty", "", "{ " + OursForPipeWire + " }"},
    {"blank", "  \t", "{ " + OursForPipeWire + " }"},
    {"empty braces", "{}", "{ " + OursForPipeWire + " }"},
    {"in braces", "{ application.name = \"Quiet\" }", "{ " + OursForPipeWire + " application.name = \"Quiet\" }"},
    {"in braces, padded", "  {node.latency = 256/48000}\n", "{ " + OursForPipeWire + " node.latency = 256/48000 }"},
    {"bare keys", "media.role = \"Game\"", "{ " + OursForPipeWire + " media.role = \"Game\" }"},
    // What else PipeWire's parser reads: a carriage return is a blank, what
    // follows the object's closing brace is not read, a comment runs to the
    // end of its line, and a string left open runs to the end of the value.
    {"a carriage return after the braces", "{ application.name = \"Quiet\" }\r\n",
     "{ " + OursForPipeWire + " application.name = \"Quiet\" }"},
    {"a comment after the braces", "{ application.name = \"Quiet\" } # my own name",
     "{ " + OursForPipeWire + " application.name = \"Quiet\" }"},
    {"a comment before the braces", "# mine\n{ media.name = chime }", "{ " + OursForPipeWire + " media.name = chime }"},
    {"a comment to the end", "application.name = \"Quiet\" # my own name",
     "{ " + OursForPipeWire + " application.name = \"Quiet\" # my own name\n }"},
    {"a closing brace inside a comment", "{ application.name = Quiet # }",
     "{ " + OursForPipeWire + " application.name = Quiet # }\n }"},
    {"a string left open", "application.name = \"Quiet", "{ " + OursForPipeWire + " application.name = \"Quiet\" }"},
    {"a string left open after an escape", "application.name = \"Quiet\\",
     "{ " + OursForPipeWire + " application.name = \"Quiet\\\"\" }"},
    {"braces inside a string", "{ media.name = \"}{\" }", "{ " + OursForPipeWire + " media.name = \"}{\" }"},
};

// PULSE_PROP is a list of key='value' pairs: the player's follow ours.
const MergeCase PulseCases[] = {
    {"unset", std::nullopt, OursForPulse},
    {"empty", "", OursForPulse},
    {"blank", " \n", OursForPulse},
    {"one key", "media.role='game'", OursForPulse + " media.role='game'"},
    {"padded", "  application.name='Quiet Reelmark' ", OursForPulse + " application.name='Quiet Reelmark'"},
};

TEST(SoundStreamNamesTest, pipeWireGetsTheGamesNamesFirstAndThePlayersAfter)
{
    for (const MergeCase &c : PipeWireCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(pipeWireStreamProperties(Game, c.player), c.merged);
    }
}

TEST(SoundStreamNamesTest, pulseAudioGetsTheGamesNamesFirstAndThePlayersAfter)
{
    for (const MergeCase &c : PulseCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(pulseStreamProperties(Game, c.player), c.merged);
    }
}

// The variables as the plugins will read them: one the player set is merged,
// one left unset gets the game's names alone.
TEST(SoundStreamNamesTest, setsBothVariablesKeepingWhatThePlayerSet)
{
    ::setenv("PIPEWIRE_ALSA", "{ application.name = \"Quiet\" }", 1);
    ::unsetenv("PULSE_PROP");

    nameSoundStreams(Game);

    EXPECT_STREQ(std::getenv("PIPEWIRE_ALSA"), ("{ " + OursForPipeWire + " application.name = \"Quiet\" }").c_str());
    EXPECT_STREQ(std::getenv("PULSE_PROP"), OursForPulse.c_str());
    ::unsetenv("PIPEWIRE_ALSA");
    ::unsetenv("PULSE_PROP");
}

} // namespace
} // namespace reelmark
