// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

namespace reelmark {

// A RIFF four-character code: four 8-bit characters in file order.
using FourCC = std::array<char, 4>;

constexpr FourCC makeFourCC(const char (&text)[5])
{
    return {text[0], text[1], text[2], text[3]};
}

} // namespace reelmark
