// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "CallLog.h"

#include "services/MessageSink.h"

#include <string>
#include <vector>

namespace reelmark {

struct ShownMessage {
    std::string text;
    std::string title;
    MessageStyle style;
};

// Records message boxes instead of showing them. Given a call log, it also
// logs each box there as "box <Stop|Plain>: <text> [<title>]", in order with
// the calls of the other fakes that share the log.
class RecordingMessageSink final : public MessageSink {
public:
    RecordingMessageSink() = default;
    explicit RecordingMessageSink(CallLog &log)
        : m_log(&log)
    {
    }

    void showMessage(const std::string &text, const std::string &title, MessageStyle style) override
    {
        messages.push_back({text, title, style});
        if (m_log != nullptr)
            m_log->push_back(std::string("box ") + (style == MessageStyle::Stop ? "Stop" : "Plain") + ": " + text +
                             " [" + title + "]");
    }

    std::vector<ShownMessage> messages;

private:
    CallLog *m_log = nullptr;
};

} // namespace reelmark
