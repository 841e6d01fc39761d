/*
 * Lays out the page of one card: picture, figures, skills, buffs and source on the left, the
 * description on the right. It is built once from the card's definition and watches nothing. The
 * back button only dispatches an event, so whoever opened the page has to listen for it and take
 * the page away.
 */
#include "velmor/ui/handBook/HandBookCardContent.h"

#include "component/ButtonTheme.h"
#include "core/text/Langage.h"
#include "velmor/module/skill/SkillObj.h"
#include "velmor/ui/card/CardParts.h"
#include "velmor/ui/widget/Captions.h"
#include "velmor/ui/widget/CardAvatar.h"
#include "velmor/ui/widget/LabelBG.h"
#include "velmor/ui/widget/LabelHbox.h"
#include "velmor/ui/widget/Trimmings.h"

namespace velmor::ui {
namespace {

using model::ConfigCardObj;

constexpr int kTextSkills = 3027;
constexpr int kTextFoundIn = 3330;

constexpr double kColumnWidth = 300;
constexpr double kStatsWidth = 200;
constexpr double kBackSize = 65;

// A card may lack either skill; a missing one gives an empty name instead of a read through null.
std::string nameOf(const Ref<model::SkillObj>& skill) {
    return skill ? tr(skill->Name) : "";
}

Ref<Control> createStats(const ConfigCardObj& card) {
    // One test picks the attack icon, the attack and the defence together, so the figures always
    // belong to the same kind. A physical card with attacks of 80 and 20 shows 80, and its spell
    // values do not appear at all.
    const bool isPhysical = attacksPhysically(card);
    const auto column = make<VBox>(5, kStatsWidth);
    column->addChild(getIconValue("icon_hp", std::to_string(card.MaxHP)));
    column->addChild(
        getIconValue(attackIconOf(card), std::to_string(isPhysical ? card.PhysicalAttack : card.SpellAttack)));
    column->addChild(
        getIconValue("icon_defense", std::to_string(isPhysical ? card.PhysicalDefense : card.SpellDefense)));
    column->addChild(getDivider(kStatsWidth));
    const std::string skills =
        tr(kTextSkills) + ": " + nameOf(card.ActiveSkillObj) + ", " + nameOf(card.GeneralSkillObj);
    column->addChild(getParagraph(skills, kValueFont, kStatsWidth));
    return column;
}

Ref<Control> createFacts(const Ref<ConfigCardObj>& card) {
    const auto column = make<VBox>(15, HAlign::Center, kColumnWidth);
    column->addChild(make<LabelBG>(getImage("title_bg_4", kColumnWidth, 52), "g_font1000_c", tr(card->Name)));
    const auto figure = column->addChild(make<HBox>(10, VAlign::Middle));
    figure->addChild(make<CardAvatar>(card));
    // The column is 300 wide, so the stats at 200 and the gap of 10 leave 90 for the avatar.
    figure->addChild(createStats(*card));
    column->addChild(getDivider(kColumnWidth));
    const auto buffs = column->addChild(make<HBox>(8));
    // The entries are used without a test, so the list must hold no null, unlike the two skills
    // above.
    for (const auto& skill : card->BuffObjList) buffs->addChild(getBuffIcon(*skill, 40));
    column->addChild(getDivider(kColumnWidth));
    column->addChild(make<LabelHbox>(captioned(kTextFoundIn), tr(card->ObtainAvenue), kCaptionFont));
    return column;
}

}  // namespace

HandBookCardContent::HandBookCardContent(const Ref<ConfigCardObj>& definition) : AnchorBox(700, 560) {
    // The backdrop takes no touches, as it is there only to be seen.
    addChild(getImage("handbook_page"), kCentered)->setTouchable(false);
    // The row is 300 + 80 + 370 = 750 wide. Centred in the 700 box and moved by 27, it begins at
    // 350 + 27 - 375 = 2.
    const auto row = addChild(make<HBox>(80, VAlign::Middle), {.horizontalCenter = 27, .verticalCenter = 0});
    row->addChild(createFacts(definition));
    row->addChild(getParagraph(tr(definition->Desc), "g_font1069_c", 370, 5));
    // The negative offset equals the button's width, so the button stands just outside the box,
    // with its right edge on the box's left one.
    addChild(getButton({}, "back_btn", owned([this] { dispatch(SHOW_HAND_BOOK_LIST); }), ButtonTheme::buttonB,
                       kBackSize, kBackSize, {.left = -kBackSize, .top = 30}, getImage("icon_arrows")));
}

}  // namespace velmor::ui
