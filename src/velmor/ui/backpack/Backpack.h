#pragma once

#include "velmor/module/backpack/Backpack.h"
#include "velmor/ui/base/PagePopup.h"
#include "velmor/ui/base/VelmorCircleMenu.h"

namespace velmor::model {
class RoleObj;
}  // namespace velmor::model

namespace velmor::ui {

struct BackpackArgs {
    std::vector<model::BackpackTab> categories;
    Ref<model::RoleObj> role;
};

struct ItemAmount {
    int itemId = 0;
    int num = 0;
};

/// Every item of the game by category, owned or not. A tap on one offers what can be done with it.
class Backpack : public PagePopup {
public:
    /// With the item's id.
    static constexpr EventType<int> USE_ITEM{"useItem"};
    static constexpr EventType<ItemAmount> SYNTHESIS_ITEM{"synthesisItem"};
    static constexpr EventType<ItemAmount> SELL_ITEM{"sellItem"};

    Backpack() : PagePopup(830, 526) {}

    void initData(const BackpackArgs& args);

private:
    void initContent() override;
    void onItemTap(Event& event);
    std::vector<CircleMenuItem> menuFor(const Ref<model::ItemObj>& item);
    /// Raises that event with the number that a popup confirms.
    Callback<int> raiseWithCount(EventType<ItemAmount> type, int itemId);

    BackpackArgs args_;
};

}  // namespace velmor::ui
