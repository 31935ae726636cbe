// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/elements/ElementRecord.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace reelmark {

// The place of one element in a window's element table, found by name when the
// program compiles: a name that is not in `Table`, or an element of another
// kind than `Kind`, does not compile. A window takes its widgets by handle
// (see BuiltElements), so a misspelt name cannot leave a control unwired.
template <const auto &Table, ElementKind Kind>
struct ElementHandle {
    std::size_t index = 0;
};

namespace handlecheck {
// Not constexpr on purpose: reaching one of them while a handle is made at
// compile time stops the build, and the compiler's message names it.
inline void noElementOfThisNameInTheTable() {}
inline void theElementOfThisNameIsOfAnotherKind() {}
} // namespace handlecheck

template <const auto &Table, ElementKind Kind>
consteval ElementHandle<Table, Kind> elementNamed(std::string_view name)
{
    for (std::size_t i = 0; i < Table.size(); ++i) {
        if (Table[i].name != name)
            continue;
        if (Table[i].kind != Kind)
            handlecheck::theElementOfThisNameIsOfAnotherKind();
        return {i};
    }
    handlecheck::noElementOfThisNameInTheTable();
    return {};
}

template <const auto &Table, ElementKind Kind, std::size_t N>
consteval std::array<ElementHandle<Table, Kind>, N> elementsNamed(const std::array<std::string_view, N> &names)
{
    std::array<ElementHandle<Table, Kind>, N> handles{};
    for (std::size_t i = 0; i < N; ++i)
        handles[i] = elementNamed<Table, Kind>(names[i]);
    return handles;
}

} // namespace reelmark
