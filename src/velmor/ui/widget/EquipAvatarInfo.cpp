/*
 * Shows a card's name, figure, equipment slots and stats, stacked from top to bottom. The
 * constructor builds the parts before it sets the card. Setting a card, or a change in its combat
 * stats, marks the data dirty, and the next draw passes the card to all parts. The slots also
 * follow their own equipment between draws.
 */
#include "velmor/ui/widget/EquipAvatarInfo.h"

#include "component/ComponentFactory.h"
#include "component/layout/HBox.h"
#include "core/text/Langage.h"
#include "velmor/module/card/CardObj.h"
#include "velmor/ui/widget/Captions.h"
#include "velmor/ui/widget/CardAvatar.h"
#include "velmor/ui/widget/StatLines.h"

namespace velmor::ui {
namespace {

constexpr double kWidth = 340;
constexpr double kHeight = 430;
constexpr double kFigureHeight = 250;
constexpr double kStatsHeight = 130;
constexpr double kStatColumnWidth = 146;

}  // namespace

EquipAvatarInfo::EquipAvatarInfo(Ref<model::CardObj> card, bool isShowLock) : VBox(5, HAlign::Center, kWidth, kHeight) {
    addName();
    addFigure(isShowLock);
    addStats();
    setCardObj(std::move(card));
}

void EquipAvatarInfo::addName() {
    const auto plate = addChild(make<AnchorBox>(kWidth, 40));
    plate->addChild(getImage("title_bg_4"), kCentered);
    name_ = plate->addChild(getLabel({}, "g_font1068_c"), kCentered);
    name_->setName("cardName");
}

void EquipAvatarInfo::addFigure(bool isShowLock) {
    const auto figure = addChild(make<AnchorBox>(kWidth, kFigureHeight));
    figure->addChild(getImage("equip"), kCentered);
    face_ = figure->addChild(make<CardAvatar>(), kCentered);
    const auto left = figure->addChild(make<VBox>(5), {.left = 6, .verticalCenter = 0});
    const auto right = figure->addChild(make<VBox>(5), {.right = 6, .verticalCenter = 0});
    for (int i = 0; i < EquipItem::kSlotCount; ++i) {
        // The first half of the slots stands left of the figure, the rest right: 0 to 2, then 3 to
        // 5.
        const auto& column = i < EquipItem::kSlotCount / 2 ? left : right;
        slots_.push_back(column->addChild(make<EquipItem>(i, nullptr, isShowLock)));
    }
}

void EquipAvatarInfo::addStats() {
    const auto block = addChild(make<AnchorBox>(kWidth, kStatsHeight));
    block->addChild(getScale9Image("border_6", {20, 20, 3, 2}, kWidth, kStatsHeight));
    const auto left = block->addChild(make<VBox>(3, kStatColumnWidth), {.left = 18, .verticalCenter = 0});
    const auto right = block->addChild(make<VBox>(3, kStatColumnWidth), {.right = 12, .verticalCenter = 0});
    for (const StatLine& stat : kStatLines) {
        // The number of labels made so far serves as the index, so with ten stats the first five
        // go left. The labels must keep the order of kStatLines, because drawCard pairs the two by
        // index.
        const auto& column = statValues_.size() < kStatLines.size() / 2 ? left : right;
        const auto line = column->addChild(make<HBox>());
        line->addChild(getLabel(captioned(stat.captionId), "g_font1022_l"));
        statValues_.push_back(line->addChild(getLabel({}, "g_font1017_l")));
    }
}

void EquipAvatarInfo::setCardObj(Ref<model::CardObj> card) {
    // Ends the listening to the former card first; a null card would not replace the subscription.
    statChanges_.cancel();
    card_ = std::move(card);
    if (card_) statChanges_ = listen(card_->ECombatObj, PROPERTY_CHANGE, [this] { invalidate(Dirty::Data); });
    invalidate(Dirty::Data);
}

void EquipAvatarInfo::draw() {
    // The texts and the figure are set before the box draws, so it works with the new contents.
    if (isInvalid(Dirty::Data)) drawCard();
    VBox::draw();
}

void EquipAvatarInfo::drawCard() {
    for (const auto& slot : slots_) slot->setCardObj(card_);
    for (std::size_t i = 0; i < kStatLines.size(); ++i) {
        statValues_[i]->setText(card_ ? std::to_string((card_->ECombatObj.*kStatLines[i].current).get()) : "");
    }
    const auto definition = card_ ? card_->ConfigObj : nullptr;
    name_->setText(definition ? tr(definition->Name) : "");
    // Most redraws come from stats and keep the definition, so the figure is touched only when it
    // differs.
    if (face_->configCardObj() != definition) face_->setConfigCardObj(definition);
}

}  // namespace velmor::ui
