// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tests/kit/fakes/CallLog.h"

#include "services/EventPump.h"

#include <functional>

namespace reelmark {

// Numbers its calls, logs each as "events.pump" unless told not to, and runs
// `onPump` with the call's number, standing in for an event handler.
class ScriptedEventPump final : public EventPump {
public:
    ScriptedEventPump() = default;
    explicit ScriptedEventPump(CallLog &log)
        : m_record(log)
    {
    }

    void processPendingEvents() override
    {
        ++m_calls;
        if (logCalls)
            m_record("events.pump");
        if (onPump)
            onPump(m_calls);
    }

    std::function<void(int call)> onPump;
    bool logCalls = true;

private:
    CallRecorder m_record;
    int m_calls = 0;
};

} // namespace reelmark
