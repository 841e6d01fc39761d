/*
 * Shows another player's cards in a list beside a panel for the selected card, with level and
 * combat power under the list. initData must come first, as the content reads the role and the
 * sorted cards from args_. Selecting a card in the list passes it to the panel, which opens on the
 * role's captain. Subclasses extend initContent and add their parts below the row.
 */
#include "velmor/ui/detailInfo/RoleDetailInfo.h"

#include "core/text/Langage.h"
#include "velmor/module/cardList/CardListSortUtil.h"
#include "velmor/module/friend/FriendObj.h"
#include "velmor/ui/base/VelmorList.h"
#include "velmor/ui/detailInfo/DetailText.h"
#include "velmor/ui/widget/Captions.h"
#include "velmor/ui/widget/CardListAllItem.h"
#include "velmor/ui/widget/EquipAvatarInfo.h"
#include "velmor/ui/widget/LabelHbox.h"
#include "velmor/ui/widget/Trimmings.h"

namespace velmor::ui {
namespace {

constexpr int kTextRoleLevel = 3395;
constexpr int kTextCombatPower = 3173;

constexpr double kWidth = 756;
constexpr Size kListSize{250, 350};
constexpr double kRowHeight = 90;

Ref<LabelHbox> getFigure(int captionId, int value) {
    return make<LabelHbox>(captioned(captionId), std::to_string(value), "g_font1067_l");
}

}  // namespace

RoleDetailInfo::RoleDetailInfo(double h) : PagePopup(kWidth, h) {}

void RoleDetailInfo::initData(const RoleDetailInfoArgs& args) {
    args_ = {args.role, model::CardListSortUtil::sort(args.cards)};
    setData({});
}

void RoleDetailInfo::initContent() {
    PagePopup::initContent();
    content().setLayout(verticalLayout({.gap = 5, .horizontalAlign = HAlign::Center, .verticalAlign = VAlign::Middle}));
    const auto row = content().addChild(make<HBox>(40, VAlign::Middle));
    // Must exist before the card column is created, because the list's selection callback uses
    // panel_ without a null check.
    panel_ = row->addChild(make<EquipAvatarInfo>(role().Captain, false));
    row->addChild(createCardColumn());
}

Ref<Control> RoleDetailInfo::createCardColumn() {
    auto column = make<VBox>(10);
    const auto cards = column->addChild(make<VelmorList<model::CardObj>>(
        kListSize.width, kListSize.height, VelmorListOptions{.horizontalGap = 10, .isDefaultSelection = true}));
    cards->list().setRowType<CardListAllItem>(kListSize.width, kRowHeight, false);
    cards->list().onSelect(owned([this](const Ref<model::CardObj>& card) { panel_->setCardObj(card); }));
    // Comes after the row type and the callback are set, so that a default selection made when the
    // data arrives already reaches the panel.
    cards->setDataProvider(args_.cards);

    column->addChild(getRule(kListSize.width));
    // Level and power are turned into text once, so these two lines do not follow later changes.
    column->addChild(getFigure(kTextRoleLevel, role().Level));
    column->addChild(getFigure(kTextCombatPower, role().Combat));
    return column;
}

}  // namespace velmor::ui
