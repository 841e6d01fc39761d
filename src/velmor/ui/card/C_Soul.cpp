/*
 * Draws the tab that casts a card along one of two paths, T or S, and sends the request for it.
 * The constructor and each later soulCard() call choose between a notice and a path view.
 * showPath() then rebuilds all the children for the path kept in mode_, which the panel, the path
 * buttons and the bottom row read. nextForm() is the one test of whether a path is open, and
 * showPath() relies on its result being non-null. The cast button only bubbles an event, so the
 * view stays as it is until soulCard() runs again or the other path is chosen.
 */
#include "velmor/ui/card/C_Soul.h"

#include <algorithm>

#include "component/ButtonTheme.h"
#include "component/layout/LRBox.h"
#include "core/text/Langage.h"
#include "velmor/Config.h"
#include "velmor/events/AlertEvent.h"
#include "velmor/module/role/RoleObj.h"
#include "velmor/module/staticData/RankHonourObj.h"
#include "velmor/ui/card/CardParts.h"
#include "velmor/ui/card/GrowthEvent.h"
#include "velmor/ui/widget/Captions.h"
#include "velmor/ui/widget/ItemThumb.h"
#include "velmor/ui/widget/LabelHbox.h"
#include "velmor/ui/widget/Trimmings.h"

namespace velmor::ui {
namespace {

using model::kPathS;
using model::kPathT;
using model::SoulPath;

constexpr int kTextSoulCast = 3026;
constexpr int kTextGold = 3074;
constexpr int kTextItemNeeded = 3081;
constexpr int kTextCannotCast = 3087;
constexpr int kTextHonourNeeded = 3089;
constexpr int kTextRankNeeded = 3090;
constexpr int kTextOwnRank = 3408;
constexpr int kTextLevelTooLow = 3426;

constexpr Size kPanelSize{287, 145};
constexpr double kGainRowWidth = 255;
constexpr double kGemSize = 42;

// The texts, style range and gem width in which the two paths differ. A card's progress is read
// from its definition's Style, which counts up by one for each step within the path's own range.
struct Path {
    const char* letter;
    const char* buttonName;
    int labelText;
    int closedText;  ///< Why a card on the other path cannot take this one.
    int finishedText;
    int explanationText;
    int hpText;
    int attackText;
    int firstStyle;  ///< The definition's `Style` after the first step.
    int steps;
    double gemBarWidth;

    // Inclusive, hence the minus one: T ends at 1 + 4 - 1 = 4 and S at 11 + 2 - 1 = 12.
    int lastStyle() const { return firstStyle + steps - 1; }
};

// Four gems of 42 with gaps of 15 between them make the bar 213 wide.
constexpr Path kT{.letter = "T",
                  .buttonName = "t_btn",
                  .labelText = 3048,
                  .closedText = 3416,
                  .finishedText = 3404,
                  .explanationText = 3080,
                  .hpText = 3082,
                  .attackText = 3083,
                  .firstStyle = 1,
                  .steps = 4,
                  .gemBarWidth = 4 * kGemSize + 3 * 15};
// With only two gems the width is given directly; createGemBar() puts them at its two ends, 230 -
// 42 = 188 apart.
constexpr Path kS{.letter = "S",
                  .buttonName = "s_btn",
                  .labelText = 3088,
                  .closedText = 3415,
                  .finishedText = 3405,
                  .explanationText = 3091,
                  .hpText = 3084,
                  .attackText = 3085,
                  .firstStyle = 11,
                  .steps = 2,
                  .gemBarWidth = 230};

const Path& describe(SoulPath path) {
    return path == kPathT ? kT : kS;
}

/// A gem for each step, lit for those that a card of that `Style` has taken.
Ref<Control> createGemBar(const Path& path, int style) {
    constexpr Rect kBarGrid{3, 3, 1, 7};
    // The track runs from the centre of the first gem to the centre of the last, so it starts half
    // a gem in and is one gem shorter than the bar.
    constexpr Anchors kFromFirstGem{.left = kGemSize / 2, .verticalCenter = 0};
    // Style 3 on T lights 3 - 1 + 1 = 3 gems, and style 12 on S lights 2. A style below the path's
    // range gives zero or less, which the clamp turns into no lit gem.
    const int lit = std::clamp(style - path.firstStyle + 1, 0, path.steps);
    const double length = path.gemBarWidth - kGemSize;
    // T has a pitch of (213 - 42) / 3 = 57. A path needs at least two steps, or this divides by
    // zero.
    const double pitch = length / (path.steps - 1);

    const auto bar = make<AnchorBox>(path.gemBarWidth, kGemSize);
    bar->addChild(getScale9Image("progressBar_background_2", kBarGrid, length), kFromFirstGem);
    // The lit track joins lit gems, so one gem alone needs none; three on T need 2 * 57 = 114. It
    // is added before the gems, which are drawn over it.
    if (lit > 1) bar->addChild(getScale9Image("progressBar_middle_2", kBarGrid, (lit - 1) * pitch), kFromFirstGem);
    for (int step = 0; step < path.steps; ++step) {
        bar->addChild(getImage(step < lit ? "gem_1" : "gem_2"))->setX(step * pitch);
    }
    return bar;
}

// Reads the item's Num, so the item must not be null. For the T path nextForm() sees to that by
// requiring SoulNeedItemObj.
Ref<HBox> createCostRow(int caption, const Ref<model::ItemObj>& item, int needed) {
    auto row = make<HBox>(10, VAlign::Middle);
    row->addChild(getLabel(tr(caption) + ":", kCaptionFont));
    row->addChild(make<ItemThumb>(item));
    row->addChild(getAmountLabel(item->Num, needed));
    return row;
}

}  // namespace

C_Soul::C_Soul(Ref<model::RoleObj> role, Ref<model::CardObj> card, double w, double h)
    : AnchorBox(w, h), role_(std::move(role)), card_(std::move(card)) {
    soulCard();
}

void C_Soul::soulCard() {
    // A result of 0 means that nextForm() is non-null for T or S, so the path picked in the other
    // branch always has a form to show. T wins when both are open.
    if (const int obstacle = obstacleText()) {
        removeChildAll();
        addChild(getTabNotice(obstacle));
    } else {
        showPath(nextForm(kPathT) ? kPathT : kPathS);
    }
}

// A card without a path may take either one; once it has a Style of its own, only the matching
// path stays open. The definition must also name a next card, and T needs its cost item as well,
// because createItemCost() reads it. A preview that is itself null closes the path too.
Ref<model::CardObj> C_Soul::nextForm(SoulPath path) const {
    if (!card_->IsSoul || (card_->Style != model::kNoPath && card_->Style != path)) return nullptr;
    if (path == kPathS) return card_->ConfigObj->SEvolveCardId != 0 ? card_->SoulSCardObj : nullptr;
    return card_->ConfigObj->TEvolveCardId != 0 && card_->SoulNeedItemObj ? card_->SoulTCardObj : nullptr;
}

int C_Soul::obstacleText() const {
    // Tested first, so a role below the level sees this notice whatever the state of the card.
    if (role_->Level < Config::getGameConfig("Casting_Level")) return kTextLevelTooLow;
    if (nextForm(kPathT) || nextForm(kPathS)) return 0;
    // Reached only when neither path is open. The definition's Style tells a card that has
    // finished a path, at 4 or 12, from one that cannot be cast at all.
    for (const Path& path : {kT, kS}) {
        if (card_->ConfigObj->Style == path.lastStyle()) return path.finishedText;
    }
    return kTextCannotCast;
}

// The path must be open, since the next form is dereferenced without a test. Both callers hold to
// this: soulCard() checks for obstacles first, and a path button is barred when its path is
// closed.
void C_Soul::showPath(SoulPath path) {
    // Set before any child is built, because createPathPanel(), createPathButton() and
    // createBottomRow() take the path from here and not from a parameter.
    mode_ = path;
    removeChildAll();
    const auto next = nextForm(path);
    const auto column = addChild(make<VBox>(12, HAlign::Center), kCentered);

    const auto forms = column->addChild(make<HBox>(35, VAlign::Bottom));
    forms->addChild(getCardColumn(card_->ConfigObj));
    forms->addChild(createPathPanel(*next));
    forms->addChild(getCardColumn(next->ConfigObj));
    column->addChild(getDivider(kGrowthRowWidth));

    const auto costs = column->addChild(make<VBox>(3, kGrowthRowWidth - 40));
    // The paths differ in what they consume besides gold: T takes an item, S takes honour and also
    // names a rank.
    costs->addChild(path == kPathT ? createItemCost() : createHonourCost());
    costs->addChild(getAmountLine(captioned(kTextGold), role_->Gold->Num, card_->SoulNeedGold));
    column->addChild(getDivider(kGrowthRowWidth));
    column->addChild(createBottomRow());
}

Ref<Control> C_Soul::createPathPanel(const model::CardObj& next) {
    const Path& path = describe(mode_);
    const auto panel = make<VBox>(4, HAlign::Center);
    const auto buttons = panel->addChild(make<HBox>(10));
    buttons->addChild(createPathButton(kPathT));
    buttons->addChild(createPathButton(kPathS));

    const auto box = panel->addChild(getFramedBox(kPanelSize.width, kPanelSize.height));
    const auto rows = box->addChild(make<VBox>(9, HAlign::Center), kCentered);
    rows->addChild(createGemBar(path, card_->ConfigObj->Style));
    rows->addChild(make<LRBox>(kGainRowWidth, getHpGain(*card_, next), getLabel(tr(path.hpText), kAsideFont)));
    rows->addChild(make<LRBox>(kGainRowWidth, getAttackGain(*card_, next), getLabel(tr(path.attackText), kAsideFont)));
    return panel;
}

// The button of the path on show is locked down. On a card that has already taken the other path
// the button is disabled, and its callback answers with closedText. On a card without a path, a
// path with no next form locks the button in its disabled state.
Ref<GButton> C_Soul::createPathButton(SoulPath path) {
    const auto choose = [this, path](GButton& button) {
        // showPath() removes all children, this button among them, so nothing may touch the button
        // after the call.
        if (!button.isDisabled()) return showPath(path);
        raiseTip(*this, tr(describe(path).closedText));
    };
    auto button = getButton(tr(describe(path).labelText), describe(path).buttonName, owned(choose),
                            ButtonTheme::buttonB, 120, 55);
    if (path == mode_) {
        button->setLockState(ButtonState::Down);
    } else if (card_->Style != model::kNoPath) {
        button->setDisabled(true);
    } else if (!nextForm(path)) {
        button->setLockState(ButtonState::Disabled);
    }
    return button;
}

Ref<Control> C_Soul::createItemCost() const {
    return createCostRow(kTextItemNeeded, card_->SoulNeedItemObj, card_->SoulNeedItemCount);
}

Ref<Control> C_Soul::createHonourCost() const {
    const auto rankName = [this](int rank) {
        const auto row = role_->getRankHonourObj(rank);
        // A rank without a row in the honour table gives an empty name instead of a null
        // dereference.
        return row ? tr(row->nameFor(role_->Camp)) : "";
    };
    const auto row = make<HBox>(90, VAlign::Middle);
    row->addChild(createCostRow(kTextHonourNeeded, role_->Honour, card_->SoulNeedHonour));
    const auto ranks = row->addChild(make<VBox>(6));
    ranks->addChild(make<LabelHbox>(tr(kTextOwnRank), tr(role_->RankName), kCaptionFont));
    ranks->addChild(make<LabelHbox>(tr(kTextRankNeeded), rankName(card_->SoulNeedRankHonour), kCaptionFont));
    return row;
}

Ref<Control> C_Soul::createBottomRow() {
    const Path& path = describe(mode_);
    // Capturing path by reference outlives this call because describe() returns one of the two
    // namespace constants. The event carries the card's Id and the path's letter.
    const auto cast = [this, &path] { bubble(GrowthEvent::ASK_SOUL_CARD, {card_->Id, path.letter}); };
    return make<LRBox>(kGrowthRowWidth, getParagraph(tr(path.explanationText), kAsideFont, 440),
                       getButton(tr(kTextSoulCast), "soul_btn", owned(cast), ButtonTheme::buttonK), 20);
}

}  // namespace velmor::ui
