/*
 * Shows a card with its equipment beside the bag and decides what the circle menu offers for a
 * tapped piece. initData has to run before initContent, which builds the columns from args_. The
 * menu's entries raise events and change no piece themselves; new pieces come back through
 * updateEquipList.
 */
#include "velmor/ui/equip/Equip.h"

#include "component/ComponentFactory.h"
#include "component/layout/HBox.h"
#include "core/text/Langage.h"
#include "velmor/module/card/CardObj.h"
#include "velmor/ui/widget/EquipAvatarInfo.h"
#include "velmor/ui/widget/Trimmings.h"

namespace velmor::ui {
namespace {

constexpr int kTextUpgrade = 3024;
constexpr int kTextTakeOff = 3258;
constexpr int kTextHelp = 3640;
constexpr int kTextWear = 7531;

constexpr Size kBagSize{430, 475};

}  // namespace

void Equip::initData(const EquipArgs& args) {
    args_ = args;
    setData({.title = getImage("title_str_equip")});
    PieceMenu::install(*this, [this](const auto& piece) { return menuFor(piece); });
}

void Equip::initContent() {
    ScenePopup::initContent();
    const auto columns =
        content().addChild(make<HBox>(24, VAlign::Middle), {.horizontalCenter = 0, .verticalCenter = 10});
    columns->addChild(make<EquipAvatarInfo>(args_.card, true));
    columns->addChild(getVerticalDivider(kBagSize.height));
    bag_ = columns->addChild(make<EquipList>(args_.role, args_.pieces, kBagSize.width, kBagSize.height));
    frone().addChild(getHelpButton(kTextHelp), {.right = -2, .bottom = -14});  // the window fills a phone
}

void Equip::updateEquipList(const model::EquipObjList& pieces) {
    args_.pieces = pieces;
    // Before initContent there is no bag yet, and the pieces kept above are the ones it will be
    // built with.
    if (bag_) bag_->updateEquipList(pieces);
}

PieceMenu::Entries Equip::menuFor(const Ref<model::EquipObj>& piece) {
    const CircleMenuItem details = PieceMenu::details(*this, piece);
    const CircleMenuItem sell = PieceMenu::sell(*this, *piece);
    // Pieces of quality 0 can be neither worn, upgraded nor locked from this menu.
    if (piece->ConfigObj->Quality == 0) return {details, sell};

    const auto raise = [&](EventType<CardPiece> type) {
        // The ids are copied into the action because it runs later, when args_ may hold something
        // else.
        return owned([this, type, choice = CardPiece{args_.card->Id, piece->Id}] { bubble(type, choice); });
    };
    const CircleMenuItem upgrade{tr(kTextUpgrade), "upgrade_btn", raise(UPGRADE_EQUIP)};
    const CircleMenuItem lock = PieceMenu::lock(*this, *piece);
    // A worn piece gets no sell entry until it has been taken off.
    if (piece->IsUse != 0) return {{tr(kTextTakeOff), "unload_btn", raise(DEL_EQUIP)}, upgrade, details, lock};
    return {{tr(kTextWear), "equip_btn", raise(ADD_EQUIP)}, upgrade, details, sell, lock};
}

}  // namespace velmor::ui
