#pragma once

#include "component/GScrollContainer.h"
#include "component/layout/HBox.h"
#include "velmor/module/CountItem.h"

namespace velmor::ui {

/// The tiles of what a level may drop, named "card_" or "item_" and the definition's id. Four fit. Further ones scroll
/// in, and an arrow says that there are some.
class DropRow : public AnchorBox {
public:
    DropRow();

    /// An empty entry gets no tile.
    void show(const std::vector<model::CountItem>& drops);

private:
    Ref<GScrollContainer> window_;
    Ref<HBox> tiles_;
    Ref<DisplayObject> arrow_;
};

}  // namespace velmor::ui
