// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/help/GioUriLauncher.h"

// No Qt here: GIO's headers name members "signals", which Qt makes a keyword.
#include <gio/gio.h>

namespace reelmark {

Launch GioUriLauncher::launch(const std::string &uri)
{
    GError *error = nullptr;
    if (g_app_info_launch_default_for_uri(uri.c_str(), nullptr, &error))
        return {.started = true, .failure = {}};
    Launch failed{.started = false, .failure = error != nullptr ? error->message : "no reason given"};
    g_clear_error(&error);
    return failed;
}

} // namespace reelmark
