// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "config/BuildConfig.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace reelmark {

// A text that ends in the game's version, made at compile time so the layouts
// stay constant: "Version 1.0".
struct VersionText {
    std::array<char, 64> chars{};
    std::size_t size = 0;
    constexpr std::string_view view() const { return {chars.data(), size}; }
};

consteval VersionText withVersion(std::string_view before)
{
    VersionText text;
    for (const std::string_view part : {before, std::string_view(Version)})
        for (const char c : part)
            text.chars.at(text.size++) = c;
    return text;
}

} // namespace reelmark
