/*
 * Shows a stage's levels in a panel that slides in, builds its content after the slide and fills
 * the list a moment later. A stage may be set at any time: it is stored at once and shown as soon
 * as the list is ready. Filling the list works out the locks, then selects a level; that selection
 * updates the drops and buttons and is reported to the owner. The buttons send the selected
 * level's id up as an event for the campaign screen.
 */
#include "velmor/ui/barrier/BarrierList.h"

#include "component/BitmapFontFormatUtil.h"
#include "component/ButtonTheme.h"
#include "component/ComponentFactory.h"
#include "component/layout/LRBox.h"
#include "component/layout/VBox.h"
#include "core/text/Langage.h"
#include "platform/tween/Tween.h"
#include "velmor/Config.h"
#include "velmor/ui/barrier/Barrier.h"
#include "velmor/ui/base/VelmorListItem.h"
#include "velmor/ui/base/WindowParts.h"
#include "velmor/ui/widget/Captions.h"
#include "velmor/ui/widget/DropRow.h"
#include "velmor/ui/widget/Thumb.h"
#include "velmor/ui/widget/Trimmings.h"

namespace velmor::ui {
namespace {

using model::LevelObj;

constexpr int kTextSweep = 3228;
constexpr int kTextFight = 3276;
constexpr int kTextDrops = 3277;
constexpr int kTextStamina = 3278;
constexpr int kTextTries = 3284;
constexpr int kTextHelp = 3651;

constexpr Size kPanelSize{400, 640};
constexpr double kFrameTop = 40;
constexpr double kTitleScale = 0.9;
constexpr double kListHeight = 350;
constexpr int kRowWidth = 325;
constexpr int kRowHeight = 88;
constexpr int kRowGap = 5;
constexpr double kSlideSeconds = 0.4;
constexpr double kLevelsDelayMilliseconds = 100;

/// Locks the levels beyond the first that has not been cleared. Returns that one, or else the last.
Ref<LevelObj> openNextLevel(const model::BarrierObj& barrier) {
    Ref<LevelObj> next;
    for (const auto& level : barrier.LevelList) {
        // The lock is set before this level can become `next`, or the first uncleared level would
        // lock itself. Counts of 2, 0, 0 leave the first two levels open and lock the third. A
        // cleared level stays open even after an uncleared one.
        level->IsLock = level->Count == 0 && next;
        if (level->Count == 0 && !next) next = level;
    }
    // With every level cleared the last one is returned, so LevelList must not be empty.
    return next ? next : barrier.LevelList.back();
}

class BarrierListItem : public VelmorListItem<LevelObj> {
public:
    BarrierListItem() : VelmorListItem(kRowWidth, kRowHeight) {
        const auto line = addChild(make<HBox>(20, VAlign::Middle), {.left = 8, .verticalCenter = 0});
        thumb_ = line->addChild(make<Thumb>());
        corner_ = getImageLoader();
        thumb_->initData(kFrame, {}, corner_);

        const auto column = line->addChild(make<VBox>(5));
        const auto namePlate = column->addChild(make<AnchorBox>(0, 0, VAlign::Middle, HAlign::Center));
        plate_ = namePlate->addChild(getImageLoader());
        name_ = namePlate->addChild(getLabel({}, kNameStyle));
        // The bitmap font's dark outline would blot out the dark text of a locked row.
        stamina_ = column->addChild(getTrueTypeLabel({}, kStaminaStyle));
        tries_ = addChild(getLabel({}, "g_font1034_l"), {.right = 10, .bottom = 10});
    }

private:
    static constexpr std::string_view kFrame = "border_31";
    static constexpr std::string_view kNameStyle = "g_font1064_c";
    static constexpr std::string_view kStaminaStyle = "g_font1033_l";
    static constexpr std::uint32_t kLockedNameColor = 0xFFFFFF;
    static constexpr std::uint32_t kLockedStaminaColor = 0x373737;

    // Every property is set for open and locked levels alike, so a row that is given another level
    // keeps nothing of the one before. That is why an open row takes its colours from the text
    // formats again and why the tries are blanked rather than skipped.
    void drawItem(const Ref<LevelObj>& level) override {
        const bool isOpen = !level->IsLock;
        thumb_->initData(kFrame, isOpen ? level->InstanceResourcesB : "barrier_lock");
        corner_->setSource(level->Count > 0 ? "barrier_pass" : "barrier_new");
        corner_->setVisible(isOpen);
        plate_->setSource(isOpen ? "bar_8" : "bar_17");
        name_->setText(tr(level->SubName));
        name_->setColor(isOpen ? BitmapFontFormatUtil::getTextFormat(kNameStyle).color : kLockedNameColor);
        stamina_->setText(captioned(kTextStamina, level->Stamina));
        stamina_->setColor(isOpen ? BitmapFontFormatUtil::getTextFormat(kStaminaStyle).color : kLockedStaminaColor);
        // Only elite levels have limited tries, and a locked one does not show them.
        tries_->setText(isOpen && level->Difficulty == LevelObj::kElite ? captioned(kTextTries, level->surplusCount)
                                                                        : "");
    }

    std::string_view backgroundName() const override {
        // A row without data gets the ordinary background.
        return data() && data()->IsLock ? "item_disabled" : VelmorListItem::backgroundName();
    }

    Ref<Thumb> thumb_;
    Ref<GImageLoader> corner_;
    Ref<GImageLoader> plate_;
    Ref<GLabel> name_;
    Ref<GLabel> stamina_;
    Ref<GLabel> tries_;
};

}  // namespace

double BarrierList::restingX() {
    return Config::SWF_W - kPanelSize.width - Config::PADDING_R;
}

BarrierList::BarrierList(const Ref<DisplayObject>& title, LevelHandler onSelect)
    : AnchorBox(kPanelSize.width, kPanelSize.height), onSelect_(std::move(onSelect)) {
    // The frame takes 600 of the panel's 640 pixels and starts 40 down, which leaves the title
    // room to stand over its upper edge.
    addChild(getWindowFrame(kPanelSize.width, kPanelSize.height - kFrameTop))->setY(kFrameTop);
    title->setScale(kTitleScale);
    addChild(title, {.horizontalCenter = 0, .top = 0});
    addChild(getHelpButton(kTextHelp), {.right = 0, .bottom = 0});
}

void BarrierList::onAddedToStage() {
    AnchorBox::onAddedToStage();
    // Starts just beyond the right edge and fully transparent; slideOut returns to the same state.
    setPosition(Config::SWF_W, 0);
    setAlpha(0);
    Tween::to(*this, kSlideSeconds).x(restingX()).alpha(1).onComplete(owned(&BarrierList::addContent));
}

void BarrierList::slideOut() {
    setTouchable(false);
    // The panel may be closed before it has finished opening. The pending first fill is dropped,
    // and so is the slide in, which would otherwise pull x and alpha against the slide out.
    firstShow_.cancel();
    Tween::cancelAll(*this);
    Tween::to(*this, kSlideSeconds).x(Config::SWF_W).alpha(0).onComplete(owned([this] { removeFromParent(true); }));
}

void BarrierList::setStage(Ref<model::BarrierObj> barrier, Ref<LevelObj> level) {
    barrier_ = std::move(barrier);
    wantedLevel_ = std::move(level);
    // During the slide there is no list yet, and during the delay after it the first fill is still
    // due; in both cases the stored stage is picked up by that fill. Afterwards a new stage is
    // shown immediately.
    if (list_ && !firstShow_.isActive()) showLevels();
}

void BarrierList::addContent() {
    const auto column = addChild(make<VBox>(10, HAlign::Center), {.horizontalCenter = 0, .verticalCenter = 10});
    list_ = column->addChild(getList<LevelObj>(kRowWidth, kListHeight, verticalLayout({.gap = kRowGap})));
    list_->setRowType<BarrierListItem>();
    // Registered before the list is first filled, since the selection made there is what fills the
    // drops and sets the buttons.
    list_->onSelect(owned(&BarrierList::showLevel));
    column->addChild(getLabel(captioned(kTextDrops), "g_font1054_l", kRowWidth));
    drops_ = column->addChild(make<DropRow>());
    column->addChild(createButtons());
    firstShow_ = after(kLevelsDelayMilliseconds, &BarrierList::showLevels);
}

Ref<Control> BarrierList::createButtons() {
    sweep_ = getButton(tr(kTextSweep), "wipeOut_btn", owned([this] { raiseForLevel(Barrier::WIPE_OUT); }),
                       ButtonTheme::buttonB);
    fight_ = getButton(tr(kTextFight), "combat_btn", owned([this] { raiseForLevel(Barrier::ASK_BARRIER); }),
                       ButtonTheme::buttonB);
    // Both stay off until a level is selected, which takes at least the 100 milliseconds before
    // the first fill.
    sweep_->setEnabled(false);
    fight_->setEnabled(false);
    return make<LRBox>(kRowWidth, sweep_, fight_);
}

void BarrierList::showLevels() {
    // The locks must be settled first, because the rows are drawn from them and showLevel reads
    // them for the buttons.
    const auto next = openNextLevel(*barrier_);
    const auto selected = wantedLevel_ ? wantedLevel_ : next;
    list_->setDataProvider(barrier_->LevelList);
    list_->setSelectedItem(selected);
    // The list shows 350 pixels, while four rows with their gaps need 4 * 88 + 3 * 5 = 367, so a
    // selected fourth row would be cut off without scrolling.
    list_->goPosition(kRowHeight, kRowGap, selected);
}

void BarrierList::showLevel(const Ref<LevelObj>& level) {
    drops_->show(level->AwardItem);

    // Tries limit elite levels alone; a normal level can be fought whatever its surplusCount says.
    const bool isOutOfTries = level->Difficulty == LevelObj::kElite && level->surplusCount <= 0;
    sweep_->setVisible(level->Difficulty == LevelObj::kNormal);
    // A sweep needs a normal level cleared at least once. An open elite level without tries
    // therefore has no sweep button and a disabled fight button.
    sweep_->setEnabled(!level->IsLock && level->Count > 0);
    fight_->setEnabled(!level->IsLock && !isOutOfTries);
    // Locked levels are reported too; the campaign screen's handler ignores them.
    onSelect_(level);
}

void BarrierList::raiseForLevel(EventType<int> event) {
    // Without a selection no event is sent.
    if (const auto level = list_->selectedItem()) bubble(event, level->BaseId);
}

}  // namespace velmor::ui
