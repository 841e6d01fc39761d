/*
 * Draws a card's details as a column with a head of avatar and stats, one row for each skill, and
 * lines on the card's origin and layout. CardConfigDeatilnfo works from a definition alone.
 * CardDeatiInfo first derives Figures from an actual card, hands them to the base constructor and
 * then adds its own skill rows and equipment slots. Those late rows still land in the right place
 * because column_ stays a member after it has been put in the layout.
 */
#include "velmor/ui/detailInfo/CardDeatiInfo.h"

#include "component/ComponentFactory.h"
#include "component/layout/TBBox.h"
#include "core/text/Langage.h"
#include "velmor/module/buffSkill/BuffSkillObj.h"
#include "velmor/module/card/CardObj.h"
#include "velmor/module/skill/SkillObj.h"
#include "velmor/ui/detailInfo/DetailText.h"
#include "velmor/ui/widget/Captions.h"
#include "velmor/ui/widget/CardAvatar.h"
#include "velmor/ui/widget/CardQualityStar.h"
#include "velmor/ui/widget/EquipItem.h"
#include "velmor/ui/widget/LabelHbox.h"

namespace velmor::ui {
namespace {

constexpr int kTextHp = 3241;
constexpr int kTextPhysicalAttack = 3242;
constexpr int kTextSpellAttack = 3247;
constexpr int kTextLeadership = 7481;
constexpr int kTextGeneralSkill = 3326;
constexpr int kTextActiveSkill = 3327;
constexpr int kTextPassiveSkill = 3328;
constexpr int kTextBuffSkill = 3329;
constexpr int kTextCaptainSkill = 3065;
constexpr int kTextObtainAvenue = 3330;
constexpr int kTextLayout = 3331;

constexpr std::uint32_t kGreen = 0x8FE36B;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr Size kSkillRow{350, 55};
constexpr double kIndent = 20;
constexpr double kHeadHeight = 172;
constexpr double kNameRoom = 156;
constexpr double kSlotOverhang = 100;

Ref<LabelHbox> getLine(int captionId, std::string value, std::uint32_t color = kGreen) {
    return make<LabelHbox>(captioned(captionId), std::move(value), "g_font1022_l", color);
}

Ref<HBox> createNameRow(const Ref<model::ConfigCardObj>& card) {
    auto row = make<HBox>(5, VAlign::Middle);
    row->addChild(getImage("card_vocation_" + std::to_string(card->Vocation)));
    const auto column = row->addChild(make<VBox>());
    column->addChild(fitted(getLabel(tr(card->Name), "g_font1007_l"), kNameRoom));
    column->addChild(make<CardQualityStar>(card, false));
    return row;
}

/// A card made from a bare definition has neither stat blocks nor a fighter's health.
int healthOf(const model::CardObj& card) {
    // The first figure that is not 0 wins. With both stat blocks at 0 and a MaxHP of 900 the
    // result is 900; if all three are 0, the definition's MaxHP is used.
    for (const int hp : {card.ECombatObj.HP.get(), card.BCombatObj.HP.get(), card.MaxHP}) {
        if (hp != 0) return hp;
    }
    return card.ConfigObj->MaxHP;
}

}  // namespace

// Without a card, health comes from the definition and the other figures keep their defaults.
CardConfigDeatilnfo::CardConfigDeatilnfo(const Ref<model::ConfigCardObj>& definition, double w, double h)
    : CardConfigDeatilnfo(definition, Figures{.hp = definition->MaxHP}, w, h) {}

CardConfigDeatilnfo::CardConfigDeatilnfo(const Ref<model::ConfigCardObj>& definition, const Figures& figures, double w,
                                         double h)
    : GSpriteUI(w, h), column_(make<VBox>(5, HAlign::Center)) {
    // The head must be added first, since the column stacks its children in the order they come.
    addHead(definition, figures);
    if (const auto& skill = definition->GeneralSkillObj) addSkillRow(kTextGeneralSkill, skill->Name, skill->Desc);
    if (const auto& skill = definition->ActiveSkillObj) addSkillRow(kTextActiveSkill, skill->Name, skill->Desc);
    if (const auto& skill = definition->PassiveSkillObj) addSkillRow(kTextPassiveSkill, skill->Name, skill->Desc);

    const auto origin = make<VBox>(2, HAlign::Center);
    origin->addChild(getLine(kTextObtainAvenue, tr(definition->ObtainAvenue)));
    // A layout of 0 has no text to look up, so the caption stands with an empty value.
    origin->addChild(getLine(kTextLayout, definition->Layout != 0 ? tr(definition->Layout) : ""));
    addChild(make<TBBox>(h, column_, origin), kCentered);
}

void CardConfigDeatilnfo::addHead(const Ref<model::ConfigCardObj>& definition, const Figures& figures) {
    const auto head = column_->addChild(make<AnchorBox>(kSkillRow.width, kHeadHeight));
    head->addChild(getImage("bar_16", kSkillRow.width, kHeadHeight));
    const auto row = head->addChild(make<HBox>(15, VAlign::Middle), {.left = kIndent, .verticalCenter = 0});
    row->addChild(make<CardAvatar>(definition));
    const auto facts = row->addChild(make<VBox>(10));
    facts->addChild(createNameRow(definition));

    const auto stats = facts->addChild(make<VBox>(figures.lineGap));
    stats->addChild(getLine(kTextLevelCaption, outOf(figures.level, definition->Level)));
    stats->addChild(getLine(kTextHp, std::to_string(figures.hp)));
    // Leadership and both attack values are the definition's, even for an actual card; the figures
    // supply only level, health, line spacing and the choice of attack line.
    stats->addChild(getLine(kTextLeadership, std::to_string(definition->Leadership)));
    stats->addChild(figures.isSpell ? getLine(kTextSpellAttack, std::to_string(definition->SpellAttack))
                                    : getLine(kTextPhysicalAttack, std::to_string(definition->PhysicalAttack)));
}

void CardConfigDeatilnfo::addSkillRow(int captionId, TextId nameId, TextId descriptionId) {
    const auto row = column_->addChild(make<AnchorBox>(kSkillRow.width, kSkillRow.height));
    // Every other row gets a bar. The count runs on from the base constructor into the derived one
    // and skips absent skills, so the stripes keep alternating: a row added when the count is 2
    // has the bar, the next has none.
    if (skillCount_++ % 2 == 0) row->addChild(getImage("bar_16", kSkillRow.width, kSkillRow.height));
    const auto lines = row->addChild(make<VBox>(2), {.left = kIndent, .verticalCenter = 0});
    lines->addChild(getLine(captionId, tr(nameId), kWhite));
    // Leaves 350 - 30 = 320 for the text, which is the indent of 20 on the left and 10 on the
    // right.
    lines->addChild(fitted(getLabel(tr(descriptionId), "g_font1024_l"), kSkillRow.width - 1.5 * kIndent));
}

CardDeatiInfo::CardDeatiInfo(const Ref<model::CardObj>& card, double w, double h)
    : CardConfigDeatilnfo(card->ConfigObj, figuresOf(*card), w, h) {
    if (const auto& skill = card->CurrBuffSkillObj.get()) addSkillRow(kTextBuffSkill, skill->Name, skill->Desc);
    // Having a captain skill is not enough: the row appears only if the card is a captain as well.
    // The buff skill above has no such condition.
    if (const auto& skill = card->CurrCaptainSkillObj.get(); skill && card->IsCaptain != 0) {
        addSkillRow(kTextCaptainSkill, skill->Name, skill->Desc);
    }
    // Fodder and treasure cards get no slots, even if isHasEquip holds for them.
    if (card->isHasEquip() && card->Type != model::kFodderCard && card->Type != model::kTreasureCard) addSlots(card);
}

// Runs before the base class is constructed, so it must work from its argument and touch no
// members. A card level of 0 counts as unset and gives way to the definition's.
CardDeatiInfo::Figures CardDeatiInfo::figuresOf(const model::CardObj& card) {
    // A card without a general skill, or whose skill has an Attribute other than 1 or 2, shows its
    // physical attack.
    const auto& skill = card.ConfigObj->GeneralSkillObj;
    return {.level = card.Level != 0 ? card.Level.get() : card.ConfigObj->Level,
            .hp = healthOf(card),
            .isSpell = skill && (skill->Attribute == 1 || skill->Attribute == 2),
            .lineGap = 5};
}

void CardDeatiInfo::addSlots(const Ref<model::CardObj>& card) {
    // The negative insets put the slots 100 beyond the view's edges, so the parent must leave room
    // on both sides.
    const auto left = addChild(make<VBox>(5), {.left = -kSlotOverhang, .verticalCenter = 0});
    const auto right = addChild(make<VBox>(5), {.right = -kSlotOverhang, .verticalCenter = 0});
    // The first half of the slots goes left and the rest right. With an odd count the right side
    // gets one more: 7 would split into 3 and 4.
    for (int i = 0; i < EquipItem::kSlotCount; ++i) {
        (i < EquipItem::kSlotCount / 2 ? left : right)->addChild(make<EquipItem>(i, card, false, "border_14"));
    }
}

}  // namespace velmor::ui
