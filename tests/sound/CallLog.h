#pragma once

#include <string>
#include <vector>

namespace reelmark {

// What the fakes were asked to do, in order, one line per call.
using CallLog = std::vector<std::string>;

} // namespace reelmark
