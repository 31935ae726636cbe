// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/GameVersion.h"

#include "config/BuildConfig.h"

namespace reelmark {

QString gameVersionText()
{
    return QStringLiteral("reelmark (Reelmark) %1\n"
                          "Copyright (C) %2\n"
                          "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
                          "This is free software: you are free to change and redistribute it.\n"
                          "There is NO WARRANTY, to the extent permitted by law.\n"
                          "\n"
                          "Home page: <%3>\n")
        .arg(QString::fromLatin1(Version), QString::fromUtf8(Copyright), QString::fromLatin1(Homepage));
}

} // namespace reelmark
