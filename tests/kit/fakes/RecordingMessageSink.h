// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tests/kit/fakes/CallLog.h"

#include "services/MessageSink.h"

#include <functional>
#include <string>
#include <vector>

namespace reelmark {

struct ShownMessage {
    std::string text;
    std::string title;
    MessageStyle style;
};

// Records message boxes instead of showing them. Given a call log, it also
// logs each box there as "box.show <Stop|Plain>: <text> [<title>]", in order
// with the calls of the other fakes that share the log. `onMessage` runs as
// each box "shows": what the player saw or did while it was up.
class RecordingMessageSink final : public MessageSink {
public:
    RecordingMessageSink() = default;
    explicit RecordingMessageSink(CallLog &log)
        : m_record(log)
    {
    }

    void showMessage(const std::string &text, const std::string &title, MessageStyle style) override
    {
        messages.push_back({text, title, style});
        m_record(std::string("box.show ") + (style == MessageStyle::Stop ? "Stop" : "Plain") + ": " + text + " [" +
                 title + "]");
        if (onMessage)
            onMessage();
    }

    std::vector<ShownMessage> messages;
    std::function<void()> onMessage;

private:
    CallRecorder m_record;
};

} // namespace reelmark
