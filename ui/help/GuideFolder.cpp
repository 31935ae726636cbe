// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/help/GuideFolder.h"

#include "config/BuildConfig.h"

#include <QCoreApplication>

namespace reelmark {

std::filesystem::path guideFolder()
{
    return (std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()) / DataFromBin / "guide")
        .lexically_normal();
}

} // namespace reelmark
