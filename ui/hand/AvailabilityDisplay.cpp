// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/hand/AvailabilityDisplay.h"

namespace reelmark {

void showAvailability(GameDisplay &display, const ControlAvailability &availability)
{
    display.setButton(GameButton::Spin, availability.Spin);
    display.setButton(GameButton::Bet1, availability.Bet1);
    display.setButton(GameButton::BetMax, availability.BetMax);
}

} // namespace reelmark
