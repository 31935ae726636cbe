#include "AlsaRouting.h"

#include <alsa/asoundlib.h>

#include <fstream>
#include <stdexcept>

#include <stdlib.h>

namespace reelmark {

void routeDefaultDevice(const std::filesystem::path &configFile, const std::string &definition)
{
    std::ofstream out(configFile, std::ios::trunc);
    out << "</usr/share/alsa/alsa.conf>\n" << definition << '\n';
    out.close();
    if (!out)
        throw std::runtime_error("cannot write " + configFile.string());
    ::setenv("ALSA_CONFIG_PATH", configFile.c_str(), 1);
    forgetAlsaConfiguration();
}

void forgetAlsaConfiguration()
{
    snd_config_update_free_global();
}

std::string filePluginOverNull(const std::filesystem::path &output)
{
    return "pcm.!default {\n  type file\n  slave.pcm \"null\"\n  file \"" + output.string() + "\"\n  format \"raw\"\n}";
}

std::string linearPluginOverNull(const std::string &sampleFormat)
{
    return "pcm.!default {\n  type linear\n  slave {\n    pcm \"null\"\n    format " + sampleFormat + "\n  }\n}";
}

} // namespace reelmark
