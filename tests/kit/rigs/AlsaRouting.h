// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>
#include <string>

namespace reelmark {

// Points ALSA's "default" PCM of this process at `definition`, through a
// configuration file written to `configFile` that first includes the system's
// own. Must run before ALSA reads its configuration, or after
// forgetAlsaConfiguration().
void routeDefaultDevice(const std::filesystem::path &configFile, const std::string &definition);

// Makes ALSA read its configuration again at its next use.
void forgetAlsaConfiguration();

// ALSA's file plugin over the null device: everything played is appended,
// raw, to `output`, as fast as it is written (or as fast as a FIFO there is
// read).
std::string filePluginOverNull(const std::filesystem::path &output);

// The same, written as a WAVE file whose header records the sample format,
// channel count and rate that ALSA was opened with.
std::string wavePluginOverNull(const std::filesystem::path &output);

// Integer samples converted to signed 16-bit, then written raw to `output`
// as the file plugin over the null device does: what was written shows how
// ALSA was told to read the samples, which a copy of the bytes cannot.
std::string sixteenBitConverterOverFile(const std::filesystem::path &output);

// A device that takes one sample format only, over the null device.
std::string linearPluginOverNull(const std::string &sampleFormat);

} // namespace reelmark
