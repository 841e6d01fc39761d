/*
 * Holds one layout group as the scrolled content, so that each resize of the group leads to a new
 * layout.
 */
#include "platform/controls/ScrollContainer.h"

namespace platform {

ScrollContainer::ScrollContainer() : group_(content().addChild(make<LayoutGroup>())) {
    listen(*group_, RESIZE, [this] { invalidate(Dirty::Layout); });
}

Size ScrollContainer::layoutContent() {
    return {group_->width(), group_->height()};
}

}  // namespace platform
