// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "CallLog.h"

#include "services/EventPump.h"

#include <functional>

namespace reelmark {

// Counts its calls, logs each as "pump" unless told not to, and runs
// `onPump` with the call's number, standing in for an event handler.
class ScriptedEventPump final : public EventPump {
public:
    explicit ScriptedEventPump(CallLog &log)
        : m_log(log)
    {
    }

    void processPendingEvents() override
    {
        ++calls;
        if (logCalls)
            m_log.push_back("pump");
        if (onPump)
            onPump(calls);
    }

    std::function<void(int call)> onPump;
    bool logCalls = true;
    int calls = 0;

private:
    CallLog &m_log;
};

} // namespace reelmark
