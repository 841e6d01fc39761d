/*
 * Draws one owned card as a list row: tile on the left, name and captain mark beside it, team and
 * lock marks at the edges. The constructor lays out the parts once, and drawItem fills them for a
 * card or blanks them for null.
 */
#include "velmor/ui/widget/CardListItem.h"

#include "component/layout/HBox.h"
#include "core/text/Langage.h"
#include "velmor/ui/widget/CardThumb.h"
#include "velmor/ui/widget/ShrinkToFit.h"

namespace velmor::ui {
namespace {

constexpr double kTextLeft = 93;
constexpr double kTextRightInset = 8;

}  // namespace

CardListItem::CardListItem(double w, double h, bool isShowLock) : VelmorListItem(w, h), isShowLock_(isShowLock) {
    // The tile's own captain mark stays off, as the row shows one after the name.
    thumb_ =
        addChild(make<CardThumb>(nullptr, CardThumbOptions{.isShowLevel = true}), {.left = 8, .verticalCenter = 0});
    thumb_->setName("thumb");

    const auto column = addChild(make<VBox>(1), {.left = kTextLeft, .verticalCenter = 0});
    const auto nameLine = column->addChild(make<HBox>(2, VAlign::Middle));
    name_ = nameLine->addChild(getLabel({}, "g_font1007_l"));
    captain_ = nameLine->addChild(getImage("icon_captain", 25, 22, "captain"));
    infoArea_ = column->addChild(make<VBox>());

    inTeam_ = addChild(getImage("formation_tips", 0, 0, "inTeam"), {.left = 2, .bottom = 3});
    inTeam_->setTouchable(false);
    lock_ = addChild(getImage("icon_lock", 0, 0, "lock"), {.right = -1, .top = -1});
}

void CardListItem::drawItem(const Ref<model::CardObj>& card) {
    thumb_->setCardObj(card);
    captain_->setVisible(card && card->IsCaptain != 0);
    inTeam_->setVisible(card && card->IsUse != 0);
    lock_->setVisible(isShowLock_ && card && card->IsLock != 0);

    name_->setText(card ? tr(card->ConfigObj->Name) : "");
    // Needs the captain mark's visibility set above. In a row 250 wide the name gets 250 - 93 - 8
    // = 149, or 124 beside a mark 25 wide.
    const double room = box().width - kTextLeft - kTextRightInset - (captain_->isVisible() ? captain_->width() : 0);
    shrinkToFit(*name_, room);
}

}  // namespace velmor::ui
