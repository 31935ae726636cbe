// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace reelmark {

// What the fakes were asked to do, in order, one entry per call, in words:
// the fake and its operation, then what it was given ("device.open",
// "display.credits 168", "clock.sleep until 15000 us").
using CallLog = std::vector<std::string>;

// An entry's first word: the fake and its operation.
inline std::string_view operationOf(std::string_view entry)
{
    return entry.substr(0, entry.find(' '));
}

// The first entry of `operation` at or after `from`; log.size() when none.
inline std::size_t indexOf(const CallLog &log, std::string_view operation, std::size_t from = 0)
{
    for (std::size_t i = from; i < log.size(); ++i) {
        if (operationOf(log[i]) == operation)
            return i;
    }
    return log.size();
}

inline std::size_t countOf(const CallLog &log, std::string_view operation)
{
    std::size_t count = 0;
    for (const std::string &entry : log)
        count += operationOf(entry) == operation ? 1 : 0;
    return count;
}

// How a fake writes to a test's log; made without one, it writes nowhere,
// for a fake whose calls nobody reads (a benchmark's, a fuzzer's).
class CallRecorder {
public:
    CallRecorder() = default;
    explicit CallRecorder(CallLog &log)
        : m_log(&log)
    {
    }

    void operator()(std::string entry) const
    {
        if (m_log != nullptr)
            m_log->push_back(std::move(entry));
    }
    // How many entries the log had when asked; 0 without a log.
    std::size_t size() const { return m_log != nullptr ? m_log->size() : 0; }

private:
    CallLog *m_log = nullptr;
};

} // namespace reelmark
