#pragma once

#include "velmor/module/mall/Mall.h"
#include "velmor/ui/mall/content/MallContent.h"
#include "velmor/ui/mall/content/MallPlace.h"

namespace velmor::ui {

/// The mall's panel. It opens where `targetItem` is sold.
class DiamondMall : public MallContent {
public:
    DiamondMall(double w, Ref<model::RoleObj> role, const model::DiamondLists& lists, int targetItem);

private:
    void showTab(int index) override;

    model::DiamondLists lists_;
    MallPlace target_;
};

}  // namespace velmor::ui
