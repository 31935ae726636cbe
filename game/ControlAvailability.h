#pragma once

namespace reelmark {

// Which of the buttons "Bet 1", "Bet Max" and "Spin" may be pressed.
struct ControlAvailability {
    bool Bet1 = true;
    bool BetMax = true;
    bool Spin = false;

    friend bool operator==(const ControlAvailability &, const ControlAvailability &) = default;
};

} // namespace reelmark
