#pragma once

#include <functional>

namespace bench {

/// What something costs, and what that is held against. Times are in milliseconds.
struct Pair {
    double subject;
    double baseline;
};

/// Does the work once and returns its cost, so that it can leave its own preparation out.
using Trial = std::function<double()>;

/// The median cost of each, after a round of warming up. They take turns, so that whatever else the machine does
/// weighs on both.
Pair sideBySide(int rounds, const Trial& subject, const Trial& baseline);

/// Of all threads together.
double processorTime(const std::function<void()>& work);
/// For work that waits for the GPU or for another process.
double elapsedTime(const std::function<void()>& work);

}  // namespace bench
