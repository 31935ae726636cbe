// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace reelmark {

enum class SymbolId : std::uint8_t {
    Flag = 1,
    Target = 2,
    Firecracker = 3,
    Globe = 4,
    Cherries = 5,
    Bell = 6,
};

inline constexpr int SymbolCount = 6;

inline constexpr std::array<SymbolId, SymbolCount> AllSymbols = {
    SymbolId::Flag, SymbolId::Target, SymbolId::Firecracker, SymbolId::Globe, SymbolId::Cherries, SymbolId::Bell,
};

// 1 to 6, the symbol's number in the rules and the pay table.
constexpr int symbolNumber(SymbolId symbol)
{
    return static_cast<int>(symbol);
}

constexpr std::string_view symbolName(SymbolId symbol)
{
    switch (symbol) {
    case SymbolId::Flag: return "Flag";
    case SymbolId::Target: return "Target";
    case SymbolId::Firecracker: return "Firecracker";
    case SymbolId::Globe: return "Globe";
    case SymbolId::Cherries: return "Cherries";
    case SymbolId::Bell: return "Bell";
    }
    return "?";
}

} // namespace reelmark
