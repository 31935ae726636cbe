// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/kit/rigs/AlsaRouting.h"
#include "tests/kit/rigs/TextFile.h"

#include <alsa/asoundlib.h>

#include <fstream>
#include <stdexcept>

#include <stdlib.h>

namespace reelmark {
namespace {

std::string filePlugin(const std::filesystem::path &output, const std::string &fileFormat)
{
    return "pcm.!default {\n  type file\n  slave.pcm \"null\"\n  file \"" + output.string() + "\"\n  format \"" +
           fileFormat + "\"\n}";
}

} // namespace

void routeDefaultDevice(const std::filesystem::path &configFile, const std::string &definition)
{
    // The system's configuration ends by loading the user's and the packages'
    // own files, which may define the default device too; a last hook of ours
    // loads the definition again after them.
    std::filesystem::path definitionFile = configFile;
    definitionFile += ".default";
    writeText(definitionFile, definition + '\n');
    writeText(configFile, "</usr/share/alsa/alsa.conf>\n" + definition +
                              "\n@hooks [\n  {\n    func load\n    files [ \"" + definitionFile.string() +
                              "\" ]\n  }\n]\n");
    ::setenv("ALSA_CONFIG_PATH", configFile.c_str(), 1);
    forgetAlsaConfiguration();
}

void forgetAlsaConfiguration()
{
    snd_config_update_free_global();
}

std::string filePluginOverNull(const std::filesystem::path &output)
{
    return filePlugin(output, "raw");
}

std::string wavePluginOverNull(const std::filesystem::path &output)
{
    return filePlugin(output, "wav");
}

std::string sixteenBitConverterOverFile(const std::filesystem::path &output)
{
    return "pcm.!default {\n  type linear\n  slave {\n    pcm {\n      type file\n      slave.pcm \"null\"\n      file "
           "\"" +
           output.string() + "\"\n      format \"raw\"\n    }\n    format S16_LE\n  }\n}";
}

std::string linearPluginOverNull(const std::string &sampleFormat)
{
    return "pcm.!default {\n  type linear\n  slave {\n    pcm \"null\"\n    format " + sampleFormat + "\n  }\n}";
}

} // namespace reelmark
