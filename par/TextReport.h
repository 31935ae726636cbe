// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "par/ParReport.h"

#include <ostream>

namespace reelmark {

// The reports as a person reads them: tables of exact fractions with their percentages.
void writeTextReport(std::ostream &out, const ExactReport &report);
void writeTextReport(std::ostream &out, const SimulationReport &report);

} // namespace reelmark
