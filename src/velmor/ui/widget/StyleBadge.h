#pragma once

#include "component/GImageLoader.h"
#include "component/layout/AnchorBox.h"

namespace velmor::ui {

/// The mark of a card that has taken a soul casting path.
class StyleBadge : public AnchorBox {
public:
    static constexpr double kSize = 42;

    StyleBadge();

    /// A definition's `Style`. One that has no mark hides the badge.
    void setStyle(int style);

private:
    Ref<GImageLoader> lettering_;
};

}  // namespace velmor::ui
