// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace reelmark {

// The --version text as GNU's coding standards lay it out: the program, the
// package and its version, the copyright line and the licence, then the home
// page. In English, as the licence's own words are.
QString gameVersionText();

} // namespace reelmark
