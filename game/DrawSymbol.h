// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/RandomSource.h"
#include "game/SymbolId.h"

namespace reelmark {

// Takes one value r from the source and returns symbol int(6r + 1): each symbol
// one time in six. A value outside [0, 1) from a faulty source still yields 1..6.
SymbolId DrawSymbol(RandomSource &random);

// The same mapping for a value already taken.
SymbolId symbolForValue(double r);

} // namespace reelmark
