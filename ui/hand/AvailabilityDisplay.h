// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/ControlAvailability.h"
#include "ui/hand/GameDisplay.h"

namespace reelmark {

// The three buttons as the availability gives them: "Spin", then "Bet 1",
// then "Bet Max", the order in which New Game and a hand's last step set them.
void showAvailability(GameDisplay &display, const ControlAvailability &availability);

} // namespace reelmark
