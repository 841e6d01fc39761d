/*
 * Lets a card be exchanged for another at a price, or shows a notice when the role or the card
 * does not qualify. Pressing the button merely asks for confirmation, and a yes bubbles an event
 * with the card's id. Nothing on the tab changes until the card's Cid does, and that change fills
 * in the result.
 */
#include "velmor/ui/card/C_Conversion.h"

#include "component/ButtonTheme.h"
#include "component/layout/LRBox.h"
#include "core/text/Langage.h"
#include "velmor/events/AlertEvent.h"
#include "velmor/module/role/RoleObj.h"
#include "velmor/ui/card/CardParts.h"
#include "velmor/ui/card/GrowthEvent.h"
#include "velmor/ui/widget/CardAvatar.h"
#include "velmor/ui/widget/Trimmings.h"

namespace velmor::ui {
namespace {

constexpr int kTextConvert = 3025;
constexpr int kTextPrice = 3068;
constexpr int kTextRules = 3069;
constexpr int kTextLevelTooLow = 3072;
constexpr int kTextNotConvertible = 3073;
constexpr int kTextConfirm = 3401;

constexpr int kOpeningLevel = 50;

}  // namespace

C_Conversion::C_Conversion(const model::RoleObj& role, Ref<model::CardObj> card, double w, double h)
    : AnchorBox(w, h), card_(std::move(card)) {
    // The level is judged first: a level 49 role with an unconvertible card reads the level
    // notice, while level 50 passes on to the card's own test. After this return the labels, faces
    // and button stay null and no watch is set, so showResult cannot run on them.
    if (role.Level < kOpeningLevel || !card_->IsConversion) {
        addChild(getTabNotice(role.Level < kOpeningLevel ? kTextLevelTooLow : kTextNotConvertible));
        return;
    }
    const auto column = addChild(make<VBox>(15, HAlign::Center), kCentered);
    column->addChild(createForms());
    column->addChild(getDivider(kGrowthRowWidth));
    column->addChild(createBottomRow());
    // Comes last because showResult writes to widgets that the two create calls have just made.
    watch(card_->Cid, &C_Conversion::showResult);
}

Ref<Control> C_Conversion::createForms() {
    const auto price = make<HBox>(6, VAlign::Middle);
    price->addChild(getLabel(tr(kTextPrice) + ":", kCaptionFont));
    price->addChild(getIconValue("icon_money", std::to_string(card_->ConversionMoney)));

    const auto row = make<HBox>(35, VAlign::Middle);
    before_ = addSide(*row, tr(card_->ConfigObj->Name), make<CardAvatar>(card_->ConfigObj));
    row->addChild(getProgressPanel(price, 60));
    after_ = addSide(*row, {}, make<CardAvatar>(nullptr, getTexture("icon_{X}")));
    return row;
}

C_Conversion::Side C_Conversion::addSide(GSpriteUI& row, std::string name, Ref<CardAvatar> face) {
    const auto column = row.addChild(make<VBox>(6, HAlign::Center, CardAvatar::kWidth));
    // A braced list is evaluated left to right, so the name is added first and stands above the
    // face.
    return {column->addChild(getLabel(std::move(name), kHeadingFont)), column->addChild(std::move(face))};
}

Ref<Control> C_Conversion::createBottomRow() {
    button_ = getButton(tr(kTextConvert), "con_btn", owned(&C_Conversion::askToConvert), ButtonTheme::buttonK);
    return make<LRBox>(kGrowthRowWidth, getParagraph(tr(kTextRules), kValueFont, 450, 8), button_, 20);
}

void C_Conversion::askToConvert() {
    raiseAlert(*this, {.kind = AlertEvent::WHETHER,
                       .text = tr(kTextConfirm, card_->ConversionMoney.get()),
                       .onYes = owned([this] { bubble(GrowthEvent::TRANSFORMATION, card_->Id); })});
}

void C_Conversion::showResult() {
    before_.name->setText(" ");
    before_.face->setConfigCardObj(nullptr);
    after_.name->setText(tr(card_->ConfigObj->Name));
    after_.face->setDfAvatar(nullptr);
    after_.face->setConfigCardObj(card_->ConfigObj);
    // Nothing in this class enables the button again, so a further conversion needs a newly built
    // tab.
    button_->setEnabled(false);
}

}  // namespace velmor::ui
