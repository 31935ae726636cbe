// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>

namespace reelmark {

// The folder of the guide's HTML (<language>/index.html): guide/ in the data
// folder beside the executable's folder, alike in the build tree and an install.
std::filesystem::path guideFolder();

} // namespace reelmark
