// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPalette>

namespace reelmark {

// The palette of the game's windows: the standard light desktop colours
// (window white, window and button text black), whatever theme the desktop
// uses, so the pay table's black text on white stays readable under a dark one.
QPalette fixedPalette();

} // namespace reelmark
