/*
 * Lays out one screenful of the climb on four fixed spots: captions, level buttons, the token and
 * perhaps a door. All but the tower picture sits in content_, so it can be hidden while the
 * picture slides. The constructor places everything for one given level; after that only the token
 * changes place, and another stretch of levels needs a new page. Buttons and door merely bubble,
 * and the owner decides what follows.
 */
#include "velmor/ui/tower/TowerPage.h"

#include <array>

#include "component/ComponentFactory.h"
#include "component/layout/AnchorBox.h"
#include "core/Manager.h"
#include "core/text/Langage.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextureAtlas.h"
#include "platform/tween/Tween.h"
#include "velmor/Config.h"
#include "velmor/library/UILibrary.h"
#include "velmor/ui/tower/Tower.h"
#include "velmor/ui/widget/CardThumb.h"
#include "velmor/utils/TouchUtil.h"

namespace velmor::ui {
namespace {

constexpr int kTextLevel = 3177;

/// The lowest first. Even levels stand on the right, odd ones on the left.
constexpr std::array<Point, 4> kSpots{{{278, 516}, {115, 364}, {278, 228}, {115, 97}}};
constexpr Point kTokenOffset{-BaseThumb::kSize / 2, -BaseThumb::kSize / 2};
constexpr Point kButtonOffset{0, -20};
constexpr Point kRightCaptionOffset{0, 2};
constexpr Point kLeftCaptionOffset{-160, 2};
constexpr Point kDoorOffset{-35, -18};
constexpr int kLevelsABoss = 10;

}  // namespace

// The lowest spot belongs to an even level. With 5 levels cleared, 5 - 1 gives 4: the spots stand
// for levels 4 to 7, and the token starts on the second.
TowerPage::TowerPage(const Ref<model::CardObj>& captain, int currLevel, bool hasDoor)
    : firstLevel_(currLevel - currLevel % kLevelsAPage) {
    const auto picture = addChild(getImage("tower"));
    setSize(picture->width(), picture->height());
    content_ = addChild(make<GSpriteUI>());

    addCaption(currLevel);
    for (int level = currLevel + 1; level < firstLevel_ + std::ssize(kSpots); ++level) {
        // The door takes the spot right after the last level and nothing follows it. If a floor
        // had 20 levels, a page starting at 18 would hold 18, 19, 20 and the door.
        if (level > Config::TrainTotalLevel) {
            if (hasDoor) addDoor(spotOf(level));
            break;
        }
        addCaption(level);
        addLevelButton(level);
    }
    token_ = content_->addChild(make<CardThumb>(captain, CardThumbOptions{.isShowVocation = false}));
    token_->setName("token");
    token_->setPosition(spotOf(currLevel) + kTokenOffset);
}

Point TowerPage::spotOf(int level) const {
    // at() throws for a level off this page, where plain indexing would read outside the four
    // spots.
    return kSpots.at(level - firstLevel_);
}

void TowerPage::addCaption(int level) {
    const auto caption = content_->addChild(make<AnchorBox>());
    caption->addChild(getImage("bar_8"));
    caption->addChild(getLabel(tr(kTextLevel, level), "g_font1056_l"), kCentered);
    caption->setPosition(spotOf(level) + (level % 2 == 0 ? kRightCaptionOffset : kLeftCaptionOffset));
    caption->setTouchable(false);
}

void TowerPage::addLevelButton(int level) {
    // Levels 10, 20, 30 and so on bear the picture of their own.
    const auto button = getIconButton("train_btn", {level % kLevelsABoss == 0 ? "tower_maxLevel" : "tower_level"},
                                      owned([this, level] { bubble(LEVEL_CHOSEN, level); }));
    button->centerPivot();
    button->setPosition(spotOf(level) + kButtonOffset);
    content_->addChild(button);
}

void TowerPage::addDoor(Point spot) {
    const auto atlas = Manager::uiLibrary().getTextureAtlas(Tower::kDoorAtlas);
    // Without the atlas the door is still built, only with no frames.
    const auto door =
        content_->addChild(make<MovieClip>(atlas ? atlas->getTextures("Skill_") : std::vector<TexturePtr>{}));
    door->setName("door");
    door->centerPivot();
    door->setPosition(spot + kDoorOffset);
    // The door leads on once; a second touch would change the floor again.
    onTouchEnd(*door, owned([this] {
        if (!std::exchange(isDoorUsed_, true)) bubble(DOOR_TOUCHED);
    }));
}

void TowerPage::walkTo(int level, Callback<> onArrival) {
    content_->setChildIndex(*token_, content_->numChildren() - 1);
    // A walk still under way is dropped, or two tweens would pull at the token at once.
    Tween::cancelAll(*token_);
    Tween::to(*token_, kMoveSeconds)
        .position(spotOf(level) + kTokenOffset)
        .ease(Ease::InOut)
        .onComplete(std::move(onArrival));
}

}  // namespace velmor::ui
