// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "services/DiagnosticLog.h"
#include "ui/help/UriLauncher.h"

#include <filesystem>
#include <string>

namespace reelmark {

// Opens the player's guide: help:<application id> in the desktop's help
// browser; where the desktop has no program for help: addresses, the guide's
// HTML in the player's language (guideFolder/<language>/index.html, else
// guideFolder/C/index.html) in the program it has for web pages; where neither
// opens, one line in `log` says why, and nothing else happens.
class GuideOpener {
public:
    // `language` as the game's catalogue is named ("de", "pt_BR"), empty for English.
    GuideOpener(UriLauncher &launcher, DiagnosticLog &log, std::string appId, std::filesystem::path guideFolder,
                std::string language);

    void open();

private:
    UriLauncher &m_launcher;
    DiagnosticLog &m_log;
    std::string m_appId;
    std::filesystem::path m_guideFolder;
    std::string m_language;
};

} // namespace reelmark
