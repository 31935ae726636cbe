// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "CallLog.h"

#include "services/MessageSink.h"

#include <string>

namespace reelmark {

// Logs each message box as "box <Stop|Plain>: <text> [<title>]".
class RecordingMessageSink final : public MessageSink {
public:
    explicit RecordingMessageSink(CallLog &log)
        : m_log(log)
    {
    }

    void showMessage(const std::string &text, const std::string &title, MessageStyle style) override
    {
        m_log.push_back(std::string("box ") + (style == MessageStyle::Stop ? "Stop" : "Plain") + ": " + text + " [" +
                        title + "]");
    }

private:
    CallLog &m_log;
};

} // namespace reelmark
