/*
 * Stacks the parts of a card's details in the constructor, all blank, and fills them in
 * setCardObj, which can be called again with another card or with null. The buttons do not change
 * the card: they bubble events for an ancestor to handle, and the lock is redrawn when the card's
 * own IsLock changes. card_ is the state that the button handlers and drawLock share.
 */
#include "velmor/ui/cardList/CardItemInfo.h"

#include "component/ComponentFactory.h"
#include "component/layout/HBox.h"
#include "component/layout/MBox.h"
#include "core/text/Langage.h"
#include "velmor/module/card/CardObj.h"
#include "velmor/module/skill/SkillObj.h"
#include "velmor/ui/widget/Captions.h"
#include "velmor/ui/widget/CardAvatar.h"
#include "velmor/ui/widget/EquipItem.h"
#include "velmor/ui/widget/LabelHbox.h"
#include "velmor/ui/widget/Trimmings.h"

namespace velmor::ui {
namespace {

constexpr int kTextGeneralSkill = 3326;
constexpr int kTextActiveSkill = 3327;

constexpr double kWidth = 270;
constexpr double kLockSize = 55;
constexpr double kSlotSize = 76;

// A card without this skill, or no card at all, leaves the caption with an empty value.
void showSkill(LabelHbox& line, int caption, const Ref<model::SkillObj>& skill) {
    line.setData(captioned(caption), skill ? tr(skill->Name) : "");
}

}  // namespace

CardItemInfo::CardItemInfo() : VBox(7, kWidth) {
    addFace();
    addSkills();
    addChild(getDivider(kWidth));
    addSlots();
    addChild(getDivider(kWidth));
    addButtons();
}

// card_ is tested at the press, not when the handler is built, so one handler serves whichever
// card is shown and the actions may dereference card_.
ButtonHandler CardItemInfo::withCard(std::function<void()> action) {
    return owned([this, action = std::move(action)] {
        if (card_) action();
    });
}

void CardItemInfo::addFace() {
    const auto box = addChild(make<AnchorBox>(kWidth, CardAvatar::kHeight));
    face_ = box->addChild(make<CardAvatar>());
    const double left = CardAvatar::kWidth + 22;
    const CardCombatInfo::Fields fields{{CardCombatInfo::HP}, {CardCombatInfo::ATTACK}, {CardCombatInfo::LEADERSHIP}};
    stats_ = box->addChild(make<CardCombatInfoV>(nullptr, CardCombatInfo::ECOMBAT, fields, "g_font1008_l"),
                           {.left = left, .top = 6});
    // The event carries the lock state as it was at the press; IsLock is not changed here.
    lock_ = getIconButton("lock_btn", {.up = "lock_disabled_btn", .selected = "lock_btn"}, withCard([this] {
                              bubble(CARD_LOCK, {card_->Id, card_->IsLock != 0});
                          }));
    lock_->setSize(kLockSize, kLockSize);
    box->addChild(lock_, {.left = left, .bottom = 0});
}

void CardItemInfo::addSkills() {
    const auto lines = addChild(make<VBox>(1));
    generalSkill_ = lines->addChild(make<LabelHbox>("", "", "g_font1007_l"));
    activeSkill_ = lines->addChild(make<LabelHbox>("", "", "g_font1007_l"));
}

void CardItemInfo::addSlots() {
    const auto grid = addChild(make<MBox>(3, 20, 7, kSlotSize, kSlotSize));
    // The slots are made without a card; setCardObj later hands the same card to each, and the
    // slot number tells them apart.
    for (int slot = 0; slot < EquipItem::kSlotCount; ++slot) {
        slots_.push_back(grid->addChild(make<EquipItem>(slot, nullptr)));
    }
}

void CardItemInfo::addButtons() {
    const auto row = addChild(make<HBox>(20, kWidth));
    row->setHorizontalAlign(HAlign::Right);
    row->addChild(getIconButton("sell_btn", {"icon_sell"}, withCard([this] { bubble(SELL); })));
    equip_ = row->addChild(getIconButton("equip_btn", {.up = "icon_equip", .disabled = "icon_equip2"},
                                         withCard([this] { bubble(VIEW_EQUIP, card_->Id); })));
    grow_ = row->addChild(getIconButton("intensify_btn", {.up = "icon_intensify", .disabled = "icon_intensify2"},
                                        withCard([this] { bubble(VIEW_CARD_INFO, card_->Id); })));
}

void CardItemInfo::setCardObj(const Ref<model::CardObj>& card) {
    card_ = card;
    // With no card the definition is null as well, so the face gets null and both skill lines go
    // blank.
    const auto definition = card ? card->ConfigObj : nullptr;
    face_->setConfigCardObj(definition);
    stats_->setCardObj(card);
    showSkill(*generalSkill_, kTextGeneralSkill, definition ? definition->GeneralSkillObj : nullptr);
    showSkill(*activeSkill_, kTextActiveSkill, definition ? definition->ActiveSkillObj : nullptr);
    for (const auto& slot : slots_) slot->setCardObj(card);
    equip_->setDisabled(!card || !card->IsEquip);
    grow_->setDisabled(!card || !card->IsIntensify);

    // The old watch is dropped first, or a change to the former card's lock would still redraw
    // this panel; with null no new watch replaces it.
    lockWatch_.cancel();
    if (card) lockWatch_ = watch(card->IsLock, &CardItemInfo::drawLock);
    // Drawn directly too, since without a card no watch exists to do it.
    drawLock();
}

void CardItemInfo::drawLock() {
    lock_->setSelected(card_ && card_->IsLock != 0);
}

}  // namespace velmor::ui
