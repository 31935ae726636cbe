// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "services/EventPump.h"

namespace reelmark {

// Handles the application's pending events once, then rests about a
// millisecond, so a caller that pumps in a loop (the win sound's wait) keeps
// the windows lively without keeping a processor busy.
class QtEventPump final : public EventPump {
public:
    void processPendingEvents() override;
};

} // namespace reelmark
