// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace reelmark {

enum class MessageStyle {
    Plain, // no icon
    Stop,  // the stop icon
};

// Shows a modal message box with one OK button and returns when it is closed.
class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void showMessage(const std::string &text, const std::string &title, MessageStyle style) = 0;
};

// The caption of message boxes that have no title of their own.
inline constexpr const char *ApplicationTitle = "Reelmark";

} // namespace reelmark
