// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tests/kit/fakes/CallLog.h"

#include "ui/hand/InputBlocker.h"

namespace reelmark::test {

// Notes whether input is blocked; logs "input.block" and "input.unblock".
class FakeInputBlocker final : public InputBlocker {
public:
    FakeInputBlocker() = default;
    explicit FakeInputBlocker(CallLog &log)
        : m_record(log)
    {
    }

    void block() override
    {
        blocking = true;
        m_record("input.block");
    }
    void discardBlockedAndUnblock() override
    {
        blocking = false;
        m_record("input.unblock");
    }

    bool blocking = false;

private:
    CallRecorder m_record;
};

} // namespace reelmark::test
