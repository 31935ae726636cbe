// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace reelmark {

// Fills Qt's font database on a pool thread, so that reading the system's font
// configuration overlaps the building of a window instead of delaying its
// first layout. The database is shared by all threads and guarded by Qt; the
// first text measured on the GUI thread waits for the fill if it is still
// under way. Constructing more than one is harmless: a filled database
// answers at once.
class FontDatabaseWarmUp {
public:
    FontDatabaseWarmUp();
};

} // namespace reelmark
