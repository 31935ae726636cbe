// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

namespace reelmark {

// What the fakes were asked to do, in order, one line per call.
using CallLog = std::vector<std::string>;

} // namespace reelmark
