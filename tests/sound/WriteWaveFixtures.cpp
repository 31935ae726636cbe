// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes every test fixture, one file each, into a folder: the fuzzer's seeds.
#include "tests/sound/WaveFixtures.h"

#include <filesystem>
#include <fstream>
#include <iostream>

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    for (const reelmark::WaveFixture &fixture : reelmark::waveFixtures()) {
        std::ofstream out(folder / (fixture.name + ".wav"), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char *>(fixture.bytes.data()),
                  static_cast<std::streamsize>(fixture.bytes.size()));
        if (!out) {
            std::cerr << argv[0] << ": cannot write " << fixture.name << '\n';
            return 1;
        }
    }
    return 0;
}
