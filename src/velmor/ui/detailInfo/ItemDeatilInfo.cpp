/*
 * Stacks an item's head, its description if it has one, and the place where it is obtained. The
 * head sets the tile beside the name and type, both shrunk to the width that the tile leaves free.
 */
#include "velmor/ui/detailInfo/ItemDeatilInfo.h"

#include "component/layout/HBox.h"
#include "core/text/Langage.h"
#include "velmor/module/item/ConfigItemObj.h"
#include "velmor/ui/detailInfo/DetailText.h"
#include "velmor/ui/widget/Captions.h"
#include "velmor/ui/widget/ItemConfigThumb.h"

namespace velmor::ui {
namespace {

constexpr int kTextItemType = 3259;
constexpr int kTextWhereToObtain = 3260;

Ref<HBox> createHead(const Ref<model::ConfigItemObj>& item, double w) {
    auto head = make<HBox>(7, VAlign::Middle);
    head->addChild(make<ItemConfigThumb>(item))->setView(false);
    // Reads the gap from the box itself, so the labels still fit if the spacing is changed.
    const double room = w - BaseThumb::kSize - head->gap();
    const auto column = head->addChild(make<VBox>(5));
    column->addChild(getGradedName(item->Name, item->Quality, room));
    column->addChild(fitted(getLabel(captioned(kTextItemType, tr(item->TypeTips)), "g_font1061_l"), room));
    return head;
}

}  // namespace

ItemDeatilInfo::ItemDeatilInfo(const Ref<model::ConfigItemObj>& item, double w, double h) : VBox(27, w, h) {
    addChild(createHead(item, w));
    // A Desc of 0 means no text; skipping it also saves the column's gap of 27.
    if (item->Desc != 0) addChild(getParagraph(tr(item->Desc), w));
    addChild(getLabel(captioned(kTextWhereToObtain), "g_font1017_l"));
    addChild(getParagraph(tr(item->Obtain), w));
}

}  // namespace velmor::ui
