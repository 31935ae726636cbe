// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "services/MessageSink.h"

namespace reelmark {

// Message boxes as modal Qt message boxes over the active window: one OK
// button, the critical icon for MessageStyle::Stop and none for Plain. Text
// and title come in English (services/MessageTexts.h) and are shown in the
// player's language.
class QtMessageSink final : public MessageSink {
public:
    void showMessage(const std::string &text, const std::string &title, MessageStyle style) override;
};

} // namespace reelmark
