// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/SymbolId.h"

#include <array>

namespace reelmark {

// Cells are numbered 1 to 9: 1-3 the middle row, 4-6 the bottom row, 7-9 the
// top row, each from left to right. The middle row comes to rest first.
inline constexpr int CellCount = 9;

enum class GridRow : std::uint8_t { Top = 0, Middle = 1, Bottom = 2 };

struct CellPlace {
    GridRow row;
    int column; // 0 left, 1 centre, 2 right
};

// Where each cell stands, indexed by cell number - 1.
// clang-format off
inline constexpr std::array<CellPlace, CellCount> CellPlaces = {{
    {GridRow::Middle, 0}, {GridRow::Middle, 1}, {GridRow::Middle, 2},
    {GridRow::Bottom, 0}, {GridRow::Bottom, 1}, {GridRow::Bottom, 2},
    {GridRow::Top, 0},    {GridRow::Top, 1},    {GridRow::Top, 2},
}};
// clang-format on

// The nine symbols of a grid, indexed by cell number - 1 (use symbolAt for cell numbers).
using CellSymbols = std::array<SymbolId, CellCount>;

constexpr SymbolId symbolAt(const CellSymbols &cells, int cellNumber)
{
    return cells[static_cast<std::size_t>(cellNumber - 1)];
}

} // namespace reelmark
