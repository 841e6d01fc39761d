/*
 * Holds the list helpers that need no template: two whole-number comparators and a random index.
 */
#include "core/utils/ArrayUtil.h"

#include "platform/loop/Loop.h"

namespace velmor::ArrayUtil {

int sortStrings(const platform::Value& a, const platform::Value& b) {
    // Swapping the arguments reverses the order: 5 against 3 gives -1, so 5 goes first.
    return sortStrings2(b, a);
}

int sortStrings2(const platform::Value& a, const platform::Value& b) {
    if (a.asInt() == b.asInt()) return 0;
    return a.asInt() < b.asInt() ? -1 : 1;
}

std::size_t randomIndex(std::size_t count) {
    // A draw of 0.7 with a count of 4 gives 2.8, which is cut to 2.
    return static_cast<std::size_t>(platform::Loop::current().random().next() * static_cast<double>(count));
}

}  // namespace velmor::ArrayUtil
