#include "component/GList.h"

#include <algorithm>
#include <cmath>

namespace velmor {
namespace {

/// The last rows are aimed at with this much more than the gap, so that the very last one shows whole.
constexpr int kTailSlack = 3;

}  // namespace

GListBase::GListBase() {
    if (ISLOCK) setVerticalScrollEnabled(false);
}

void GListBase::goToIndex(int itemH, int gap, int index) {
    const int shown = static_cast<int>(std::floor(height() / std::max(1, itemH + gap) + 0.5));
    const double y = index * (itemH + gap);
    if (size() - index < shown) {
        scrollTo({0, static_cast<double>((size() - shown) * (itemH + gap + kTailSlack))});
    } else if (y > height()) {
        scrollTo({0, y});
    }
}

}  // namespace velmor
