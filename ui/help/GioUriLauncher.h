// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/help/UriLauncher.h"

namespace reelmark {

// Opens addresses as GNOME's programs do, with GIO: the desktop entry that
// mimeapps.list or the installed entries name for the address's scheme (help:
// is the help browser's) or for its file's type, started with no wait and not
// as a child to reap. Reads the freedesktop.org folders (XDG_DATA_DIRS,
// XDG_CONFIG_HOME and the like) at each call.
class GioUriLauncher final : public UriLauncher {
public:
    Launch launch(const std::string &uri) override;
};

} // namespace reelmark
