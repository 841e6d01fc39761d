/*
 * Shows a popup about a single subject: a help text, a buff skill, an item, a gift, or a card or
 * piece of equipment, owned or merely defined. initData stores the subject and sizes the popup by
 * its type; initContent then picks the matching show overload, which fills the content area with
 * one panel. Items and gifts can also get a button at the bottom edge. Wishes to visit the mall or
 * to buy leave as bubbling events, so the popup itself changes no game data.
 */
#include "velmor/ui/detailInfo/DetailInfo.h"

#include "component/ComponentFactory.h"
#include "core/text/Langage.h"
#include "platform/display/Stage.h"
#include "velmor/events/AlertEvent.h"
#include "velmor/events/MallEvent.h"
#include "velmor/events/ViewEvent.h"
#include "velmor/module/buffSkill/BuffSkillObj.h"
#include "velmor/module/gift/GiftObj.h"
#include "velmor/module/item/ConfigItemObj.h"
#include "velmor/ui/alert/NoteFrame.h"
#include "velmor/ui/detailInfo/CardDeatiInfo.h"
#include "velmor/ui/detailInfo/DetailText.h"
#include "velmor/ui/detailInfo/EquipDetailInfo.h"
#include "velmor/ui/detailInfo/GiftDeatilInfo.h"
#include "velmor/ui/detailInfo/ItemDeatilInfo.h"

namespace velmor::ui {
namespace {

constexpr int kTextShop = 3350;
constexpr int kTextBuyGift = 3304;

constexpr Anchors kBottomCenter{.horizontalCenter = 0, .bottom = 0};

// std::visit needs an answer for each alternative of the variant, so a new subject type needs a
// size here as well as a show overload.
struct PopupSize {
    Size operator()(const Ref<model::EquipObj>&) const { return {230, 265}; }
    Size operator()(const Ref<model::ConfigEquipObj>&) const { return {230, 265}; }
    Size operator()(const Ref<model::ConfigItemObj>&) const { return {300, 350}; }
    Size operator()(const Ref<model::CardObj>&) const { return {361, 548}; }
    Size operator()(const Ref<model::ConfigCardObj>&) const { return {361, 548}; }
    Size operator()(const std::string&) const { return {350, 130}; }
    Size operator()(const Ref<model::BuffSkillObj>&) const { return {250, 100}; }
    Size operator()(const Ref<model::GiftObj>&) const { return {320, 400}; }
};

class HelpInfo : public GSpriteUI {
public:
    HelpInfo(const std::string& text, double w, double h) : GSpriteUI(w, h) { addChild(getParagraph(text, w, 8)); }
};

class BuffDeatilInfo : public VBox {
public:
    BuffDeatilInfo(const Ref<model::BuffSkillObj>& skill, double w, double h) : VBox(10, w, h) {
        addChild(getLabel(tr(skill->Name), "g_font1060_l"));
        addChild(getParagraph(tr(skill->configObj->Desc), w));
    }
};

}  // namespace

// This size only lasts until initData replaces it with the subject's own.
DetailInfo::DetailInfo() : SimplePopup(200, 265, {.isShowClose = false}) {}

// Must run before the content is built, since initContent reads args_ and the panels take their
// size from the content area.
void DetailInfo::initData(const DetailInfoArgs& args) {
    args_ = args;
    const Size size = std::visit(PopupSize{}, args.subject);
    setSize(size.width, size.height);
}

Ref<DisplayObject> DetailInfo::createBackground() {
    return getNoteFrame();
}

void DetailInfo::initContent() {
    std::visit([this](const auto& subject) { show(subject); }, args_.subject);
}

template <class Panel, class Subject>
void DetailInfo::addPanel(const Subject& subject) {
    content().addChild(make<Panel>(subject, content().width(), content().height()));
}

void DetailInfo::show(const std::string& help) {
    addPanel<HelpInfo>(help);
}

void DetailInfo::show(const Ref<model::EquipObj>& piece) {
    addPanel<EquipDetailInfo>(piece);
}

void DetailInfo::show(const Ref<model::ConfigEquipObj>& definition) {
    addPanel<EquipConfigDeatiInfo>(definition);
}

void DetailInfo::show(const Ref<model::ConfigItemObj>& item) {
    addPanel<ItemDeatilInfo>(item);
    // The button is built for each item and merely hidden when IsBuy is false, whereas a gift's
    // button is not created at all.
    const auto shop = getButton(tr(kTextShop), "goMall_btn", owned(&DetailInfo::goToMall), ButtonTheme::buttonK);
    content().addChild(shop, kBottomCenter)->setVisible(item->IsBuy);
}

void DetailInfo::show(const Ref<model::CardObj>& card) {
    addPanel<CardDeatiInfo>(card);
}

void DetailInfo::show(const Ref<model::ConfigCardObj>& definition) {
    addPanel<CardConfigDeatilnfo>(definition);
}

void DetailInfo::show(const Ref<model::BuffSkillObj>& skill) {
    addPanel<BuffDeatilInfo>(skill);
}

void DetailInfo::show(const Ref<model::GiftObj>& gift) {
    addPanel<GiftDeatilInfo>(gift);
    // GiftDeatilInfo tests the same flag to keep room for this button, so the two tests must stay
    // alike.
    if (!gift->isBuy) return;
    content().addChild(getButton(std::to_string(gift->Buy.get()), "buy_btn", owned([this, gift] { askToBuy(gift); }),
                                 ButtonTheme::buttonB, kButtonWidth, kButtonHeight, kBottomCenter,
                                 getImage("icon_money")));
}

// Bubbles before it removes the popup, because a popup off the display list has no ancestors to
// carry the event.
void DetailInfo::goToMall() {
    bubble(GO_TO_MALL);
    remove();
}

void DetailInfo::askToBuy(const Ref<model::GiftObj>& gift) {
    // The touch that answers closes this popup first, so the purchase belongs to the stage and is raised there.
    Stage& home = *stage();
    // Captures the stage and a Ref to the gift but not this popup, so it can still run once the
    // popup is gone.
    const auto buy = [&home, gift] { home.bubble(VIEW_BUY_ITEM, {.type = MallType::gift, .giftObj = gift}); };
    raiseAlert(*this, {.kind = AlertEvent::WHETHER,
                       .text = tr(kTextBuyGift, tr(gift->Name), gift->Buy.get()),
                       .onYes = home.owned(buy)});
}

}  // namespace velmor::ui
