/*
 * Turns a ladder of levels into tiles, of which at most one can be attacked. `initData` works out
 * the state of each rung from the cleared ids, and `initialize` then builds the tiles from those
 * rungs. A tap ends in `choose`, which bubbles BOSS_INTRUSION or raises a tip. The states are not
 * worked out again while the screen is open.
 */
#include "velmor/ui/everyDayAc/bossInvade/BossInvade.h"

#include "component/ComponentFactory.h"
#include "component/layout/VBox.h"
#include "core/text/Langage.h"
#include "velmor/Config.h"
#include "velmor/events/AlertEvent.h"
#include "velmor/module/barrier/LevelObj.h"
#include "velmor/module/card/ConfigCardObj.h"
#include "velmor/ui/base/WindowParts.h"

namespace velmor::ui {
namespace {

using Rung = BossInvade::Rung;

constexpr int kTextHelp = 3517;
constexpr int kTextNotYet = 3518;
constexpr int kTextAlreadyWon = 3519;

class BossInvadeItem : public GListItem<Rung> {
public:
    BossInvadeItem() : GListItem(152, 152) {
        picture_ = addChild(getImageLoader({}, 108, 108, {.left = 21, .top = 32}));
        addChild(getImage("border_34"));
        const auto plate = addChild(make<AnchorBox>(140, 33), {.horizontalCenter = 0, .bottom = 0});
        plate->addChild(getScale9Image("border_3", {16, 14, 11, 3}, plate->width(), plate->height()));
        bossName_ = plate->addChild(getLabel({}, "g_font1022_c"), kCentered);
        cross_ = addChild(getImage("icon_x"), kCentered);
    }

private:
    void drawItem(const Ref<Rung>& rung) override {
        const auto& boss = rung->level->BossCardObj;
        // A locked boss and a level without a boss card share the same substitute picture. Only
        // the picture is withheld: the name below is shown for a locked boss too.
        picture_->setSource(boss && rung->state != Rung::State::locked ? "boss_" + boss->ResourceId : "border_35");
        bossName_->setText(boss ? tr(boss->Name) : "");
        cross_->setVisible(rung->state == Rung::State::cleared);
    }

    Ref<GImageLoader> picture_;
    Ref<GLabel> bossName_;
    Ref<GImage> cross_;
};

Ref<Control> createHelpBox() {
    const auto box = make<AnchorBox>(527, 137);
    box->addChild(getScale9Image("border_24", {71, 78, 4, 4}, box->width(), box->height()));
    box->addChild(getLabel(tr(kTextHelp), "g_font1008_l", 477), kCentered)->setWordWrap(true);
    return box;
}

}  // namespace

// Has to precede `initialize`, which reads the rungs. They are appended to `ladder_`, so one call
// per screen is expected.
void BossInvade::initData(const BossInvadeArgs& args) {
    event_ = args.event;
    // Holds the state for the next level that is not cleared. The first such level takes
    // `current`, and the exchange leaves `locked` for those after it. With the first of three
    // levels cleared, the states are cleared, current, locked. With all of them cleared, no rung
    // is current.
    auto nextOpen = Rung::State::current;
    for (const auto& level : args.ladder) {
        const bool isCleared = args.clearedIds[level->BaseId].isTrue();
        const auto state = isCleared ? Rung::State::cleared : std::exchange(nextOpen, Rung::State::locked);
        ladder_.push_back(make<Rung>(Rung{level, state}));
    }
    setData(getTexture("bossin_bg"));
}

void BossInvade::initialize() {
    VelmorScreen::initialize();
    const auto column = addChild(make<VBox>(10, HAlign::Center), kCentered);
    column->addChild(getTitle("title_str_bossinvade"));
    column->addChild(createLadder());
    column->addChild(createHelpBox());
    addChild(getCloseButton(owned(&GScreen::remove)), {.right = Config::PADDING_L + 5, .top = 37});
}

Ref<Control> BossInvade::createLadder() {
    const auto list = getList<Rung>(800, 352, TiledRowsLayout{.horizontalGap = 10, .verticalGap = 10});
    list->setRowType<BossInvadeItem>();
    list->setDataProvider(ladder_);
    list->onSelect(owned([this, &tiles = *list](const Ref<Rung>& rung) {
        // Clearing the selection first makes the tile act like a button, with no lasting mark on
        // it.
        tiles.clearSelection();
        choose(*rung);
    }));
    return list;
}

void BossInvade::choose(const Rung& rung) {
    if (rung.state == Rung::State::current) {
        bubble(BOSS_INTRUSION, {rung.level->BaseId, event_});
    } else {
        raiseTip(*this, tr(rung.state == Rung::State::cleared ? kTextAlreadyWon : kTextNotYet));
    }
}

}  // namespace velmor::ui
