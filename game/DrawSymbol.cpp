// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/DrawSymbol.h"

#include <cmath>

namespace reelmark {

SymbolId symbolForValue(double r)
{
    const double scaled = std::floor(SymbolCount * r + 1.0);
    // A source that yields 1.0 (or NaN, or anything out of range) must never make a seventh symbol.
    if (!(scaled >= 1.0))
        return SymbolId::Flag;
    if (scaled > SymbolCount)
        return SymbolId::Bell;
    return static_cast<SymbolId>(static_cast<int>(scaled));
}

SymbolId DrawSymbol(RandomSource &random)
{
    return symbolForValue(random.next());
}

} // namespace reelmark
