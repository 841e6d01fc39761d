/*
 * Stacks a gift's title bar over a list of its contents, whose height depends on whether a buy
 * button must fit below.
 */
#include "velmor/ui/detailInfo/GiftDeatilInfo.h"

#include "component/ComponentFactory.h"
#include "core/text/Langage.h"
#include "velmor/module/gift/GiftObj.h"
#include "velmor/ui/widget/GiftInfoItem.h"
#include "velmor/ui/widget/LabelBG.h"

namespace velmor::ui {
namespace {

constexpr Size kRowSize{290, 76};
constexpr double kTitleHeight = 44;
constexpr double kTitleRoom = 70;
constexpr double kButtonRoom = 65;

}  // namespace

GiftDeatilInfo::GiftDeatilInfo(const Ref<model::GiftObj>& gift, double w, double h) : VBox(10, HAlign::Center, w, h) {
    addChild(make<LabelBG>(getImage("bar_16", w, kTitleHeight), "g_font1007_c", tr(gift->Name)));
    // In a popup 400 high, a gift for sale gets a list of 400 - 70 - 65 = 265, and one that is not
    // for sale gets 330.
    const double listHeight = h - kTitleRoom - (gift->isBuy ? kButtonRoom : 0);
    const auto list = addChild(
        getList<model::CountItem>(kRowSize.width, listHeight, TiledRowsLayout{.horizontalGap = 5, .verticalGap = 5}));
    list->setRowType<GiftInfoItem>(kRowSize.width, kRowSize.height);
    list->setDataProvider(GiftInfoItem::rowsOf(gift->itemList));
}

}  // namespace velmor::ui
