#pragma once

#include <array>

#include "component/GButton.h"
#include "velmor/module/ConfigTable.h"
#include "velmor/ui/mall/ShopScreen.h"

namespace velmor::model {
class ItemObj;
}

namespace velmor::ui {

/// The lists have an entry for each tab of their shop, and the stacks are the currencies of those tabs.
struct AltarArgs {
    Ref<model::RoleObj> role;
    model::Rows<model::ItemObj> badgeStacks;
    std::array<model::Rows<model::MallObj>, 4> badgeLists;
    model::Rows<model::ItemObj> tStacks;
    std::array<model::Rows<model::MallObj>, 4> tLists;
    std::array<model::Rows<model::MallObj>, 2> sLists;
};

/// The altar: an entrance to three card shops, each of which opens in its place.
class Altar : public ShopScreen {
public:
    void initData(const AltarArgs& args);

private:
    void showEntrance();
    void showShop(int shop);

    AltarArgs args_;
    Ref<AnchorBox> area_;
    Ref<GButton> back_;
};

}  // namespace velmor::ui
