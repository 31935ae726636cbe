// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/FontDatabaseWarmUp.h"

#include <QFontDatabase>
#include <QThreadPool>

namespace reelmark {

FontDatabaseWarmUp::FontDatabaseWarmUp()
{
    // The application waits for the global pool's tasks before it ends.
    QThreadPool::globalInstance()->start([] { QFontDatabase::families(); });
}

} // namespace reelmark
