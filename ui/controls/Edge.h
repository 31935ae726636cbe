// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace reelmark {

// The edge a control draws around its box.
enum class Edge {
    None,
    Single, // 1-px black line
    Sunken, // 2-px sunken three-dimensional edge
};

} // namespace reelmark
