// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "par/ParReport.h"

#include <nlohmann/json.hpp>

namespace reelmark {

// The reports for other tools: fixed keys, counts as exact integers, every
// fraction as {"numerator", "denominator", "value"} in lowest terms.
nlohmann::ordered_json jsonReport(const ExactReport &report);
nlohmann::ordered_json jsonReport(const SimulationReport &report);

} // namespace reelmark
