#pragma once

namespace velmor {

struct GScale {
    /// The display scale, as start-up has set it.
    static inline int VALUE = 1;
};

}  // namespace velmor
