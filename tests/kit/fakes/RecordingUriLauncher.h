// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tests/kit/fakes/CallLog.h"

#include "ui/help/UriLauncher.h"

#include <set>
#include <string>

namespace reelmark::test {

// The desktop's programs for addresses: logs "launcher.open <uri>" and starts
// one only for the schemes listed in `handled` ("help", "file"); for any other
// it fails, as the desktop does with no program for it.
class RecordingUriLauncher final : public UriLauncher {
public:
    RecordingUriLauncher() = default;
    explicit RecordingUriLauncher(CallLog &log)
        : m_record(log)
    {
    }

    Launch launch(const std::string &uri) override
    {
        m_record("launcher.open " + uri);
        const std::string scheme = uri.substr(0, uri.find(':'));
        if (handled.contains(scheme))
            return {.started = true, .failure = {}};
        return {.started = false, .failure = "no program for " + scheme + ":"};
    }

    std::set<std::string> handled;

private:
    CallRecorder m_record;
};

} // namespace reelmark::test
