// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>

class QPainter;

namespace reelmark {

inline constexpr int SunkenEdgeWidth = 2;

// The classic 2-px sunken edge just inside `box`: grey and black above and to
// the left, white and light grey below and to the right.
void drawSunkenEdge(QPainter &painter, const QRect &box);

} // namespace reelmark
