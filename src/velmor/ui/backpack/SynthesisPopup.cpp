/*
 * Fills in the count popup for combining items. The number chosen counts results, not consumed
 * items, so the limit and the consumed amount are both worked out from the recipe in the item's
 * ConfigObj.
 */
#include "velmor/ui/backpack/SynthesisPopup.h"

#include "component/ComponentFactory.h"
#include "component/layout/HBox.h"
#include "component/layout/VBox.h"
#include "core/text/Langage.h"
#include "velmor/ui/widget/ItemThumb.h"

namespace velmor::ui {
namespace {

constexpr int kTextCombine = 3508;
constexpr int kTextConsumed = 3509;
constexpr int kTextResults = 3510;
constexpr int kTextCost = 3511;

/// Fixed, so that the tiles stand still while their lines change.
constexpr double kColumnWidth = 100;

/// Returns the line under the tile.
Ref<GLabel> addColumn(HBox& row, const Ref<Control>& tile) {
    const auto column = row.addChild(make<VBox>(4, HAlign::Center, kColumnWidth));
    column->addChild(tile);
    return column->addChild(getLabel({}, "g_font1035_l"));
}

}  // namespace

SynthesisPopup::SynthesisPopup(Ref<model::ItemObj> item, Callback<int> onConfirm)
    : ItemCountPopup(std::move(item), {"title_str_hecheng", kTextCombine, "compound_btn"}, std::move(onConfirm)) {}

Ref<Control> SynthesisPopup::createGoods() {
    const auto row = make<HBox>(30, VAlign::Middle);
    // The two labels are kept because showCount writes into them, so createGoods has to run before
    // the first showCount.
    consumedLine_ = addColumn(*row, make<ItemThumb>(item()));
    row->addChild(getImage("arrow_2"));
    resultLine_ = addColumn(*row, make<ItemConfigThumb>(item()->ConfigObj->SynthesisItemObj));
    return row;
}

int SynthesisPopup::most() const {
    // Counts whole batches only: with 17 held and 5 needed for each result, the most is 3 and 2
    // items stay over. SynthesisCount must not be 0.
    return toInt(item()->Num / item()->ConfigObj->SynthesisCount);
}

void SynthesisPopup::showCount(int count) {
    const auto& recipe = *item()->ConfigObj;
    consumedLine_->setText(tr(kTextConsumed, std::to_string(std::int64_t{count} * recipe.SynthesisCount)));
    resultLine_->setText(tr(kTextResults, count));
    setGoldLine(tr(kTextCost, count * recipe.SynthesisGold));
}

}  // namespace velmor::ui
