// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QTranslator>

namespace reelmark {

// Whether every text `catalogue` gives the windows' labels and buttons can be
// drawn in the element's font, by its own family, its fallback, or any font
// the system's font configuration falls back to. False when some character
// has no glyph anywhere and would show as an empty square. Needs a
// QGuiApplication (the font database).
bool windowsCanShow(const QTranslator &catalogue);

} // namespace reelmark
