#pragma once

#include "platform/controls/LayoutGroup.h"
#include "platform/controls/Scroller.h"

namespace platform {

/// Scrolls over whatever is put into `group()`.
class ScrollContainer : public Scroller {
public:
    ScrollContainer();

    LayoutGroup& group() const { return *group_; }

protected:
    Size layoutContent() override;

private:
    Ref<LayoutGroup> group_;
};

}  // namespace platform
