#pragma once

#include <cstdint>

namespace platform {

/// A small seeded generator that gives the same numbers on every system. Not for secrets.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : state_(seed) {}

    /// From 0 up to, but never, 1.
    double next();
    /// From `low` to `high`, both included.
    int between(int low, int high);

private:
    std::uint64_t state_;
};

}  // namespace platform
