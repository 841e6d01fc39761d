/*
 * Adds a name and a description beside what ThumbGroupItem draws for a reward. drawItem picks the
 * definition and describe rewrites both labels from it, so no text of an earlier reward stays
 * behind.
 */
#include "velmor/ui/widget/GiftInfoItem.h"

#include <algorithm>

#include "component/ComponentFactory.h"
#include "component/layout/VBox.h"
#include "core/text/Langage.h"
#include "velmor/module/card/ConfigCardObj.h"
#include "velmor/module/equipList/ConfigEquipObj.h"
#include "velmor/module/item/ConfigItemObj.h"
#include "velmor/ui/widget/QualityColorUtil.h"

namespace velmor::ui {
namespace {

constexpr double kTextLeft = 95;
constexpr double kTextWidth = 190;
// A taller description is scaled down to this height: one of 72 gets 48 / 72, or two thirds, while
// one of 30 gets 48 / 48 and keeps its size.
constexpr double kDescriptionHeight = 48;

}  // namespace

GiftInfoItem::GiftInfoItem(double w, double h) : ThumbGroupItem(w, h) {
    const auto column = addChild(make<VBox>(5), {.left = kTextLeft, .top = 0});
    name_ = column->addChild(getLabel({}, "g_font1007_l"));
    description_ = column->addChild(getLabel({}, "g_font1013_l", kTextWidth));
    description_->setName("description");
    description_->setWordWrap(true);
}

void GiftInfoItem::drawItem(const Ref<model::CountItem>& reward) {
    ThumbGroupItem::drawItem(reward);
    // Two ids of 0 blank both labels.
    if (!reward || !reward->hasDefinition()) return describe(0, 0, 0);
    // The three tests are not exclusive: if more than one definition were set, the last of them
    // would win.
    if (const auto& card = reward->card) describe(card->Name, card->QualityColor, card->Desc);
    if (const auto& item = reward->item) describe(item->Name, item->Quality, item->Desc);
    if (const auto& equip = reward->equip) describe(equip->Name, equip->Quality, equip->Desc);
}

void GiftInfoItem::describe(TextId nameId, int grade, int descriptionId) {
    // An id of 0 stands for no text and is not looked up.
    name_->setText(nameId.value != 0 ? tr(nameId) : "");
    name_->setColor(QualityColorUtil::getColor(grade));
    description_->setText(descriptionId != 0 ? tr(descriptionId) : "");
    // A third line would run into the next row.
    description_->setScale(kDescriptionHeight / std::max(kDescriptionHeight, description_->textSize().height));
}

}  // namespace velmor::ui
