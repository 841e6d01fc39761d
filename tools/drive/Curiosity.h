#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/loop/Random.h"

namespace drive {

/// Chooses among things to touch. It prefers those that it has seldom tried, and those that have led to such things,
/// which is what takes a random player into the deep screens.
class Curiosity {
public:
    struct Thing {
        std::string name;  ///< Things of one name count as one.
        double weight = 1;
    };

    /// Gives the index of one of `things`, which must not be empty.
    std::size_t choose(const std::vector<Thing>& things, platform::Random& random);

private:
    struct Memory {
        int tries = 0;
        double promise = 0;  ///< The greatest appeal among what was on offer after the last try.

        double appeal(double weight) const;
    };

    std::map<std::string, Memory> memories_;
    std::vector<std::string> offer_;  ///< The names among which it chose last, sorted.
    Memory* latest_ = nullptr;
};

}  // namespace drive
