// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace reelmark {

// Gives the game's own controls the roles assistive tools read them by:
// picture boxes and images are images, the notice widget is a notification.
// A plain QWidget would be an anonymous container, and neither a property
// nor an accessible name changes that. Install it before the first window is
// made; installing it again does nothing.
void installAccessibleRoles();

} // namespace reelmark
