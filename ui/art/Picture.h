// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/SymbolId.h"

namespace reelmark {

// Pictures the windows show. The symbols come first, in their SymbolId's
// order, so a symbol's picture is Picture(symbolNumber(symbol)).
enum class Picture { None, Flag, Target, Firecracker, Globe, Cherries, Bell, ArrowDownRight, ArrowUpRight };

static_assert(static_cast<int>(Picture::Flag) == symbolNumber(SymbolId::Flag));
static_assert(static_cast<int>(Picture::Bell) == symbolNumber(SymbolId::Bell));

} // namespace reelmark
