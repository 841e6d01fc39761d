#include "velmor/ui/mall/content/DiamondMall.h"

#include "velmor/ui/mall/item/DiamondItem.h"
#include "velmor/ui/mall/item/GiftItem.h"

namespace velmor::ui {
namespace {

constexpr int kTextsOfTabs[] = {3297, 3298, 3299};
constexpr double kTileWidth = 170;

}  // namespace

DiamondMall::DiamondMall(double w, Ref<model::RoleObj> role, const model::DiamondLists& lists, int targetItem)
    : MallContent(w, std::move(role), kTextsOfTabs, "item"), lists_(lists), target_(MallPlace::of(targetItem, lists)) {
    chooseTab(target_.tab);
}

void DiamondMall::showTab(int index) {
    if (index == MallPlace::goods) return listData<DiamondItem>(lists_.goods, kTileWidth);
    listData<GiftItem>(index == MallPlace::packs ? lists_.packs : lists_.limitedPacks, kTileWidth, target_.position);
}

}  // namespace velmor::ui
