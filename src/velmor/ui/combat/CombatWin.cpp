/*
 * Builds the two panels of a victory and runs the picking of a treasure box. A touch on a box, or
 * the OK button when nothing was picked, leads to openBoxes, which fills the boxes from spoils_
 * and sets isOpened_ so that no later touch opens them again. The pick, a rare card and the wish
 * to leave go out as bubbling events, so an ancestor has to listen for them. Both panels read
 * spoils_, so it must be set before they are created.
 */
#include "velmor/ui/combat/CombatWin.h"

#include "component/ComponentEvent.h"
#include "component/ComponentFactory.h"
#include "component/layout/MBox.h"
#include "platform/loop/Loop.h"
#include "platform/tween/Tween.h"
#include "velmor/module/card/ConfigCardObj.h"
#include "velmor/ui/base/WindowParts.h"
#include "velmor/ui/combat/CombatParts.h"
#include "velmor/ui/combat/CombatResult.h"
#include "velmor/ui/widget/Thumb.h"

namespace velmor::ui {
namespace {

constexpr Size kGainsPanel{556, 350};
constexpr Size kBoxesPanel{280, 350};
constexpr double kBarWidth = 526;
constexpr Rect kBarGrid{100, 10, 200, 24};
constexpr int kBoxCount = 4;
constexpr double kBoxSize = 122;
constexpr double kBoxGap = 15;
constexpr double kFadeSeconds = 0.5;
constexpr double kHaloPeriod = 50;
constexpr double kTimeToSeeThePrize = 2500;

// Alpha drops to 0 at once, so the object stays hidden through its delay instead of showing until
// the tween starts.
void fadeIn(DisplayObject& object, double delay) {
    object.setAlpha(0);
    Tween::to(object, kFadeSeconds).delay(delay).alpha(1);
}

Ref<AnchorBox> createBar(double height, const Ref<HBox>& row, double delay) {
    auto bar = make<AnchorBox>(kBarWidth, height);
    bar->addChild(getScale9Image("bar_16", kBarGrid, kBarWidth, height));
    bar->addChild(row, {.left = 15, .verticalCenter = 0});
    fadeIn(*bar, delay);
    return bar;
}

Ref<HBox> createGain(std::string_view icon, int amount) {
    auto gain = make<HBox>(5, VAlign::Middle);
    gain->addChild(getImage(icon));
    gain->addChild(getLabel("+" + std::to_string(amount), "g_font1045_l"));
    return gain;
}

Ref<AnchorBox> createBaseGainsBar(int awardExp, int awardGold) {
    const auto row = make<HBox>(20, VAlign::Middle);
    row->addChild(getImage("title_combat_baseAward"));
    row->addChild(createGain("icon_exp", awardExp));
    row->addChild(createGain("icon_gold", awardGold));
    return createBar(51, row, 0);
}

}  // namespace

CombatWin::CombatWin(CombatSpoils spoils, int awardExp, int awardGold) : HBox(10), spoils_(std::move(spoils)) {
    addChild(createGainsPanel(awardExp, awardGold));
    addChild(createBoxesPanel());
}

void CombatWin::onAddedToStage() {
    HBox::onAddedToStage();
    playCombatSfx(*this, "combatWin");
}

Ref<AnchorBox> CombatWin::createGainsPanel(int awardExp, int awardGold) {
    auto panel = make<AnchorBox>(kGainsPanel.width, kGainsPanel.height);
    // Added before the frame so that the frame is drawn over it.
    addHalo(*panel);
    panel->addChild(getBoxFrame(kGainsPanel.width, kGainsPanel.height));
    const auto title = getImage("title_combat_win");
    // Half of the title stands above the panel. One 60 high spans -30 to 30, and the column below
    // starts at 30, just where the title ends.
    panel->addChild(title, {.horizontalCenter = 0, .top = -title->height() / 2});

    const auto column = panel->addChild(make<VBox>(30), {.horizontalCenter = 0, .top = title->height() / 2});
    column->addChild(createBaseGainsBar(awardExp, awardGold));
    column->addChild(createDropsBar());
    return panel;
}

void CombatWin::addHalo(AnchorBox& panel) {
    const auto halo = panel.addChild(getImage("glow_2"));
    halo->centerPivot();
    halo->setScale(3);
    halo->setX(kGainsPanel.width / 2);
    // The image is enlarged three times, and without this it could take touches meant for other
    // things.
    halo->setTouchable(false);
    every(kHaloPeriod, [halo] { halo->setRotation(halo->rotation() + 1); });
}

Ref<AnchorBox> CombatWin::createDropsBar() const {
    const auto row = make<HBox>(5, VAlign::Middle);
    row->addChild(getImage("title_combat_itemAward"));
    const auto grid = row->addChild(make<MBox>(4, 20, 12, Thumb::kSize, Thumb::kSize));
    for (const model::CountItem& drop : spoils_.awardList) {
        const auto tile = getSpoilTile(drop);
        // Skipped before the delay is worked out, so a drop without a tile leaves no pause in the
        // sequence.
        if (!tile) continue;
        grid->addChild(tile);
        // The count includes the tile just added: the first tile waits 0.5 s, as the bar itself
        // does, the second 1 s and the third 1.5 s.
        fadeIn(*tile, kFadeSeconds * static_cast<double>(grid->childs().size()));
    }
    return createBar(186, row, kFadeSeconds);
}

Ref<AnchorBox> CombatWin::createBoxesPanel() {
    auto panel = make<AnchorBox>(kBoxesPanel.width, kBoxesPanel.height);
    panel->addChild(getBoxFrame(kBoxesPanel.width, kBoxesPanel.height));
    const auto column = panel->addChild(make<VBox>(15, HAlign::Center), kCentered);
    column->addChild(getImage("title_combat_treasureAward"));
    const auto grid = column->addChild(make<MBox>(2, kBoxGap, 5, kBoxSize, kBoxSize));
    // Two boxes of 122 and a gap of 5 make 249. The height is fixed so that the touch area below
    // has its size even when the grid holds no box.
    grid->setHeight(249);
    if (!spoils_.boxList.empty()) {
        // Four boxes are made however long the list is. If boxes_ stays empty, confirm knows that
        // there is nothing to pick.
        for (int index = 0; index < kBoxCount; ++index) boxes_.push_back(grid->addChild(createBox(index)));
    } else {
        // With nothing to pick, a touch where the boxes would stand counts as the pick, so that a guide pointing
        // there still lets the player on to the OK button.
        listen(*panel, TOUCH, [this, grid](const Touch& touch) {
            const Point at = touch.locationIn(*grid);
            const Rect boxes{0, 0, 2 * kBoxSize + kBoxGap, grid->height()};
            if (touch.phase == TouchPhase::Began && boxes.contains(at)) bubble(BUTTON_TRIGGER);
        });
    }
    // The negative inset lets the lower half of the button hang over the panel's bottom edge.
    panel->addChild(getOkButton(owned(&CombatWin::confirm)), {.horizontalCenter = 0, .bottom = -kButtonHeight / 2});
    return panel;
}

Ref<AnchorBox> CombatWin::createBox(int index) {
    auto box = make<AnchorBox>(kBoxSize, kBoxSize);
    box->setName("box_" + std::to_string(index));
    box->addChild(getImage("treasure"), kCentered);
    fadeIn(*box, 0.2 * index);
    listen(*box, TOUCH, [this, index](const Touch& touch) {
        if (touch.phase == TouchPhase::Began) pickBox(index);
    });
    return box;
}

void CombatWin::pickBox(int index) {
    if (isOpened_) return;
    openBoxes(index);
    bubble(BUTTON_TRIGGER);
}

// Needs all kBoxCount boxes in boxes_. The picked box shows the goods and the others take the list
// in order: with box 2 picked, boxes 0, 1 and 3 get entries 0, 1 and 2. If the goods have no
// definition, the picked box takes a list entry like the rest. A short list leaves the last boxes
// without a tile.
void CombatWin::openBoxes(int picked) {
    auto other = spoils_.boxList.begin();
    for (int index = 0; index < kBoxCount; ++index) {
        AnchorBox& box = *boxes_[index];
        // Child 0 is the treasure picture, which createBox adds first; putting another child
        // before it would dim the wrong one.
        box.childAt(0)->setAlpha(0.5);
        if (index == picked && spoils_.goods.hasDefinition()) {
            showPrize(box);
        } else if (other != spoils_.boxList.end()) {
            // The iterator moves on even when no tile is made, so that entry's box stays bare and
            // the next box gets the next entry.
            if (const auto tile = getSpoilTile(*other++)) box.addChild(tile, kCentered);
        }
    }
    isOpened_ = true;
}

void CombatWin::showPrize(AnchorBox& box) {
    const auto prize = box.addChild(make<AnchorBox>(kBoxSize, kBoxSize), kCentered);
    prize->addChild(getImage("border_29"), kCentered);
    prize->addChild(getSpoilTile(spoils_.goods), kCentered);
    const auto& card = spoils_.goods.card;
    // Goods without a card, or with one below purple, are shown in the box but not announced.
    if (card && card->QualityColor >= model::kPurple) bubble(CombatResult::SHOW_CARD, card->BaseId);
}

/// A player who has not picked has a box opened for them first.
void CombatWin::confirm() {
    // With no boxes, or with the boxes already open, OK leaves at once. This also covers a second
    // press during the wait below.
    if (boxes_.empty() || isOpened_) return bubble(CombatResult::LEAVE_COMBAT);
    openBoxes(Loop::current().random().between(0, kBoxCount - 1));
    // Keeps the opened boxes in view for 2.5 seconds before leaving.
    after(kTimeToSeeThePrize, [this] { bubble(CombatResult::LEAVE_COMBAT); });
}

}  // namespace velmor::ui
