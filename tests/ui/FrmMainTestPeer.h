// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/mainwindow/FrmMain.h"

namespace reelmark {

// Reaches into the window's game for situations that only many hands would reach.
struct FrmMainTestPeer {
    static Game &game(FrmMain &window) { return window.m_game; }
    static bool quitRequested(const FrmMain &window) { return window.m_quitRequested; }
};

} // namespace reelmark
