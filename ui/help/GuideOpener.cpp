// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/help/GuideOpener.h"

#include <system_error>
#include <utility>

namespace reelmark {

namespace {

// A file:// address of an absolute path: every byte but the unreserved ones
// and the slashes percent-encoded, as RFC 8089 and 3986 ask.
std::string fileUri(const std::filesystem::path &path)
{
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string uri = "file://";
    for (const unsigned char c : path.string()) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '.' || c == '_' || c == '~' || c == '/';
        if (plain) {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += Hex[c >> 4];
            uri += Hex[c & 0xF];
        }
    }
    return uri;
}

} // namespace

GuideOpener::GuideOpener(UriLauncher &launcher, DiagnosticLog &log, std::string appId,
                         std::filesystem::path guideFolder, std::string language)
    : m_launcher(launcher)
    , m_log(log)
    , m_appId(std::move(appId))
    , m_guideFolder(std::move(guideFolder))
    , m_language(std::move(language))
{
}

void GuideOpener::open()
{
    const Launch help = m_launcher.launch("help:" + m_appId);
    if (help.started)
        return;

    // A language whose guide is not translated has no folder: its players read the English one.
    std::error_code error;
    std::filesystem::path page;
    for (const std::string &language : {m_language, std::string("C")}) {
        if (language.empty())
            continue;
        const std::filesystem::path candidate = m_guideFolder / language / "index.html";
        if (std::filesystem::is_regular_file(candidate, error)) {
            page = std::filesystem::absolute(candidate, error).lexically_normal();
            break;
        }
    }
    if (page.empty()) {
        if (m_log.enabled())
            m_log.write("the guide cannot be opened: help:" + m_appId + ": " + help.failure +
                        "; and no HTML guide in " + m_guideFolder.string());
        return;
    }
    const Launch html = m_launcher.launch(fileUri(page));
    if (!html.started && m_log.enabled())
        m_log.write("the guide cannot be opened: help:" + m_appId + ": " + help.failure + "; " + fileUri(page) + ": " +
                    html.failure);
}

} // namespace reelmark
