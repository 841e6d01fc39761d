#pragma once

#include "velmor/module/mall/Mall.h"
#include "velmor/ui/mall/ShopScreen.h"

namespace velmor::ui {

struct MallArgs {
    Ref<model::RoleObj> role;
    model::DiamondLists lists;
    int targetItem = 0;  ///< What the player has come for, or 0.
};

/// The mall screen, which sells goods and packs for diamonds.
class Mall : public ShopScreen {
public:
    void initData(const MallArgs& args);
    /// The mall shows everything on its tabs, so a page changes nothing.
    void mallPage(int) {}
};

}  // namespace velmor::ui
