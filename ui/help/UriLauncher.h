// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace reelmark {

// What came of asking the desktop to open an address.
struct Launch {
    bool started = false;
    std::string failure; // why not, when not started
};

// Opens an address (help:…, file://…) in the program the desktop's settings
// name for it, without waiting for that program.
class UriLauncher {
public:
    virtual ~UriLauncher() = default;
    virtual Launch launch(const std::string &uri) = 0;
};

} // namespace reelmark
