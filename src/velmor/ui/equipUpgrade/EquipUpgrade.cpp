/*
 * Lets the player tick fodder, previews what it would give and sends the choice. Ticks made by
 * hand or by the auto-select box end up in onSelectionChange, which keeps the list, taken_ and the
 * ring in step. requestUpgrade sends taken_ and changes nothing itself. When the result comes,
 * equipUpgradeFinish closes the column for the length of the effect, and onUpgradeFinish fills it
 * with the remaining fodder and opens it again.
 */
#include "velmor/ui/equipUpgrade/EquipUpgrade.h"

#include "component/ButtonTheme.h"
#include "component/ComponentFactory.h"
#include "component/layout/HBox.h"
#include "component/layout/LRBox.h"
#include "component/layout/VBox.h"
#include "core/text/Langage.h"
#include "platform/controls/Check.h"
#include "velmor/events/AlertEvent.h"
#include "velmor/ui/base/VelmorListItem.h"
#include "velmor/ui/detailInfo/DetailText.h"
#include "velmor/ui/equipUpgrade/EquipUpgradeAvatar.h"
#include "velmor/ui/widget/Captions.h"
#include "velmor/ui/widget/EquipThumb.h"
#include "velmor/ui/widget/FodderRing.h"
#include "velmor/ui/widget/Trimmings.h"

namespace velmor::ui {
namespace {

using model::EquipObj;

constexpr int kTextMaxLevel = 2017;
constexpr int kTextUpgrade = 3024;
constexpr int kTextAutoSelect = 3041;
constexpr int kTextSixAtMost = 3263;
constexpr int kTextNoFodder = 3503;
constexpr int kTextExp = 7482;

constexpr Size kListSize{236, 350};
constexpr double kRowHeight = 90;
// Tied to the ring, so that no more pieces can be taken than it has slots for.
constexpr std::size_t kMaxFodder = FodderRing::kSlotCount;

class EquipUpgradeListItem : public VelmorListItem<EquipObj> {
public:
    EquipUpgradeListItem() : VelmorListItem(kListSize.width, kRowHeight) {
        thumb_ = addChild(make<EquipThumb>(nullptr, true), {.left = 8, .verticalCenter = 0});
        const auto lines = addChild(make<VBox>(8), {.left = 96, .verticalCenter = 0});
        name_ = lines->addChild(getLabel({}, "g_font1007_l"));
        exp_ = lines->addChild(getLabel({}, "g_font1017_l"));
    }

private:
    void drawItem(const Ref<EquipObj>& piece) override {
        thumb_->setEquipObj(piece);
        name_->setText(tr(piece->ConfigObj->Name));
        exp_->setText(captioned(kTextExp, piece->AwardExp));
    }

    Ref<EquipThumb> thumb_;
    Ref<GLabel> name_;
    Ref<GLabel> exp_;
};

}  // namespace

void EquipUpgrade::initData(const EquipUpgradeArgs& args) {
    args_ = args;
    setData({.title = getImage("title_str_intensify")});
    // The event bubbles up from the avatar to this popup, so it can be listened for before the
    // avatar is made.
    listen(*this, EquipUpgradeAvatar::UPGRADE_FINISH, &EquipUpgrade::onUpgradeFinish);
}

void EquipUpgrade::initContent() {
    ScenePopup::initContent();
    const auto columns =
        content().addChild(make<HBox>(16, VAlign::Middle), {.horizontalCenter = 0, .verticalCenter = 8});
    avatar_ = columns->addChild(make<EquipUpgradeAvatar>(args_.piece));
    columns->addChild(getVerticalDivider(FodderRing::kHeight));
    fodderColumn_ = columns->addChild(createFodderColumn());
}

// The column is returned as one control, which lets equipUpgradeFinish switch off the list and
// both buttons together.
Ref<Control> EquipUpgrade::createFodderColumn() {
    const auto column = make<VBox>(10);
    list_ = column->addChild(getList<EquipObj>(kListSize.width, kListSize.height, verticalLayout({.gap = 5})));
    list_->setAllowMultipleSelection(true);
    list_->setRowType<EquipUpgradeListItem>();
    list_->setDataProvider(args_.fodder);
    list_->onChange(owned(&EquipUpgrade::onSelectionChange));

    autoSelect_ = getCheck("check_btn", tr(kTextAutoSelect), false, owned(&EquipUpgrade::onAutoSelect));
    const auto upgrade =
        getButton(tr(kTextUpgrade), "upgrade_btn", owned(&EquipUpgrade::requestUpgrade), ButtonTheme::buttonB);
    column->addChild(make<LRBox>(kListSize.width, autoSelect_, upgrade));
    return column;
}

// Each correction below changes the selection in turn, and that call finds the ticks equal to what is taken.
void EquipUpgrade::onSelectionChange(const Ref<EquipObj>& changed) {
    const auto ticked = list_->selectedItems();
    if (isFinishing_ || ticked == taken_) return;
    if (isMaxLevel()) {
        list_->clearSelection();
        return raiseTip(*this, tr(kTextMaxLevel));
    }
    if (ticked.size() > kMaxFodder) {
        // Only the tick just made is undone: a seventh is refused and the six before it stay.
        list_->setSelected(list_->indexOf(changed), false);
        return raiseTip(*this, tr(kTextSixAtMost));
    }
    // The plan may keep fewer pieces than were ticked. If four are ticked and it keeps three,
    // those three go into taken_ and the fourth loses its tick.
    const auto plan = model::UpgradePlan::of(*args_.piece, ticked);
    if (plan.reachesMaxLevel) raiseTip(*this, tr(kTextMaxLevel));
    avatar_->preview(plan);
    // This must be set before the ticks are corrected, since that call comes back here and stops
    // only when both are equal.
    taken_ = plan.fodder;
    list_->setSelectedItems(taken_);
}

void EquipUpgrade::onAutoSelect(bool isOn) {
    if (isFinishing_) return;
    // At the top level, switching on just resets the box; the tip is raised in the branch for off.
    if (isMaxLevel()) return isOn ? autoSelect_->setSelected(false) : raiseTip(*this, tr(kTextMaxLevel));
    // Switching off clears the ticks made by hand as well.
    if (!isOn) return list_->clearSelection();
    if (list_->isEmpty()) {
        autoSelect_->setSelected(false);
        return raiseTip(*this, tr(kTextNoFodder));
    }
    // This is a copy, so cutting it short leaves the list's rows alone. Ten rows give the first
    // six, four rows give four.
    auto first = list_->dataProvider();
    first.resize(std::min(first.size(), kMaxFodder));
    list_->setSelectedItems(first);
}

void EquipUpgrade::requestUpgrade() {
    PieceUpgrade upgrade{.equipId = args_.piece->Id};
    for (const auto& fodder : taken_) upgrade.ids.push_back(fodder->Id);
    bubble(EQUIP_UPGRADE, upgrade);
}

void EquipUpgrade::equipUpgradeFinish(const model::EquipObjList& fodder) {
    // Stored before the check below, so that a screen whose content isn't built yet starts with
    // the new fodder.
    args_.fodder = fodder;
    if (!avatar_ || avatar_->isDisposed()) return;
    // The devoured rows stay in view until the effect is over, but must not be chosen or sent again.
    isFinishing_ = true;
    fodderColumn_->setTouchable(false);
    avatar_->playFinish();
}

void EquipUpgrade::onUpgradeFinish() {
    isFinishing_ = false;
    fodderColumn_->setTouchable(true);
    // Emptied before the rows are replaced, so a selection change caused by the new rows finds
    // nothing ticked and nothing taken, and returns early.
    taken_.clear();
    list_->setDataProvider(args_.fodder);
    rearmAutoSelect(*autoSelect_);
}

bool EquipUpgrade::isMaxLevel() const {
    return args_.piece->Level >= args_.piece->ConfigObj->MaxLevel;
}

}  // namespace velmor::ui
