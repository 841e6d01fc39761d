/*
 * Builds the small display pieces shared by the growth tabs, so that fonts, icons and spacing stay
 * alike among them. Most return a new control that the caller adds to its own layout. The gain
 * helpers subtract the present card from its next form, and the amount helpers set what is held
 * against what is needed.
 */
#include "velmor/ui/card/CardParts.h"

#include "core/text/Langage.h"
#include "platform/value/Number.h"
#include "velmor/events/ViewEvent.h"
#include "velmor/module/buffSkill/BuffObj.h"
#include "velmor/module/buffSkill/BuffSkillObj.h"
#include "velmor/module/skill/SkillObj.h"
#include "velmor/ui/widget/CardAvatar.h"
#include "velmor/ui/widget/CardQualityStar.h"

namespace velmor::ui {
namespace {

constexpr double kProgressWidth = 200;
constexpr int kProgressArrows = 3;
constexpr std::uint32_t kShortfallColor = 0xFF8A7A;

std::string gainText(int gain) {
    return "+" + std::to_string(gain);
}

}  // namespace

bool attacksPhysically(const model::ConfigCardObj& definition) {
    // A card without a general skill counts as physical; with one, only Attribute 0 does. The
    // attack icon follows from this.
    return !definition.GeneralSkillObj || definition.GeneralSkillObj->Attribute == 0;
}

std::string_view attackIconOf(const model::ConfigCardObj& definition) {
    return attacksPhysically(definition) ? "icon_attack" : "icon_spellAttack";
}

Ref<VBox> getCardColumn(const Ref<model::ConfigCardObj>& definition) {
    auto column = make<VBox>(2, HAlign::Center, CardAvatar::kWidth);
    column->setLastGap(12);  // the face's style badge overhangs it
    column->addChild(getLabel(tr(definition->Name), kHeadingFont));
    column->addChild(make<CardQualityStar>(definition));
    column->addChild(make<CardAvatar>(definition));
    return column;
}

Ref<HBox> getIconValue(std::string_view icon, std::string value) {
    auto line = make<HBox>(4, VAlign::Middle);
    line->addChild(getImage(icon));
    line->addChild(getLabel(std::move(value), kValueFont));
    return line;
}

Ref<GButton> getBuffIcon(const model::BuffSkillObj& skill, double size) {
    auto button = getIconButton("buff_btn", {skill.configObj->ClassName});
    button->setSize(size, size);
    // The callback copies the id and works on the button passed to it, so the skill need not
    // outlive this call, and the button holds no reference to itself.
    button->onTrigger(button->owned([id = skill.BaseId](GButton& self) { self.bubble(VIEW_BUFF_DETAIL, id); }));
    return button;
}

Ref<GLabel> getParagraph(std::string text, std::string_view cid, double w, double lineGap, double h) {
    auto label = getLabel(std::move(text), cid, w, h);
    // The spacing is part of the text format, so the format is copied, changed and set back; the
    // font chosen by cid keeps its other settings.
    TextFormat format = label->textFormat();
    format.leading = lineGap;
    label->setTextFormat(std::move(format));
    label->setWordWrap(true);
    return label;
}

Ref<AnchorBox> getFramedBox(double w, double h) {
    auto box = make<AnchorBox>(w, h);
    box->addChild(getScale9Image("border_25", {10, 10, 7, 7}, w, h));
    return box;
}

Ref<VBox> getProgressPanel(const Ref<Control>& details, double h) {
    auto panel = make<VBox>(12, HAlign::Center);
    const auto arrows = panel->addChild(make<HBox>(6));
    for (int i = 0; i < kProgressArrows; ++i) arrows->addChild(getImage("icon_arrows_right"));
    // addChild() returns the child, so details ends up inside the framed box and not directly in
    // the panel.
    panel->addChild(getFramedBox(kProgressWidth, h))->addChild(details, kCentered);
    return panel;
}

Ref<Control> getTabNotice(int textId) {
    return getLabel(tr(textId), "g_font1069_c", 0, 0, kCentered);
}

Ref<HBox> getHpGain(const model::CardObj& card, const model::CardObj& next) {
    // From 1200 to 1350 HP this reads "+150". Both cards need their BCombatObj and Attack filled
    // in, so next has to be a full preview and not just a definition.
    return getIconValue("icon_hp", gainText(next.BCombatObj.HP - card.BCombatObj.HP));
}

Ref<HBox> getAttackGain(const model::CardObj& card, const model::CardObj& next) {
    // The icon comes from the present card, even if the next form's general skill has another
    // Attribute.
    return getIconValue(attackIconOf(*card.ConfigObj), gainText(next.Attack - card.Attack));
}

Ref<GLabel> getAmountLabel(double held, double needed) {
    auto label = getLabel(numberText(held) + "/" + numberText(needed), kValueFont);
    // Holding exactly enough is no shortfall: 5/5 keeps the font's colour, while 4/5 is tinted.
    if (held < needed) label->setColor(kShortfallColor);
    return label;
}

Ref<HBox> getAmountLine(std::string caption, double held, double needed) {
    auto line = make<HBox>(5, VAlign::Middle);
    line->addChild(getLabel(std::move(caption), kCaptionFont));
    line->addChild(getAmountLabel(held, needed));
    return line;
}

}  // namespace velmor::ui
