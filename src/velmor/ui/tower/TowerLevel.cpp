/*
 * Runs the climb of one floor: it checks whether a level may be entered, asks for the fight, and
 * moves the token and the pages when told to. currLevel_ counts the cleared levels and goes up
 * only in arrive(), when the token has reached its spot. isMoving_ is set from the start of a walk
 * until comeToRest() or reset(); meanwhile no fight starts, and sweep steps gather in
 * waitingSteps_. reset() has to come before any move, since it makes the first page.
 */
#include "velmor/ui/tower/TowerLevel.h"

#include "component/ComponentFactory.h"
#include "core/text/Langage.h"
#include "platform/tween/Tween.h"
#include "velmor/Config.h"
#include "velmor/events/AlertEvent.h"
#include "velmor/module/item/ItemObj.h"
#include "velmor/module/role/RoleObj.h"
#include "velmor/module/staticData/CoefObj.h"
#include "velmor/module/tower/Tower.h"
#include "velmor/module/user/DayObj.h"
#include "velmor/ui/tower/Tower.h"
#include "velmor/ui/tower/TowerAwardPopup.h"
#include "velmor/ui/tower/TowerPage.h"

namespace velmor::ui {
namespace {

constexpr int kTextLevelTooLow = 3099;
constexpr int kTextNoStamina = 3178;
constexpr int kTextOutOfTurn = 3230;
constexpr int kTextPayForLife = 3317;

constexpr double kPageScroll = 536;

Tween slide(DisplayObject& page, double from, double to) {
    page.setY(from);
    return Tween::to(page, TowerPage::kMoveSeconds).y(to).ease(Ease::InOut);
}

}  // namespace

TowerLevel::TowerLevel(Ref<const TowerArgs> tower)
    : tower_(std::move(tower)),
      lifeNum_(Config::getCoefConfig("Tower_LifeNum")->Param1),
      buyLifeMoney_(Config::getCoefConfig("Tower_BuyReviveTimes")->Param1) {
    const TexturePtr picture = getTexture("tower");
    setSize(picture->width(), picture->height());
    addChild(getImage("tower_glow"), {.horizontalCenter = 0, .top = 0})->setTouchable(false);
    pages_ = addChild(make<GSpriteUI>());

    listen(*pages_, TowerPage::LEVEL_CHOSEN, &TowerLevel::chooseLevel);
    listen(*pages_, TowerPage::DOOR_TOUCHED, [this] { bubble(NEXT_FLOOR, floor_ + 1); });
}

void TowerLevel::reset(int floor, int level) {
    floor_ = floor;
    currLevel_ = level;
    isMoving_ = false;
    // Steps left over from a sweep must not walk on in the floor shown now.
    waitingSteps_ = 0;
    pages_->removeChildAll();
    addPage();
}

void TowerLevel::addPage() {
    // The page is laid out around currLevel_, so that must be up to date before this call. The top
    // floor gets no door.
    page_ = pages_->addChild(make<TowerPage>(tower_->role->Captain, currLevel_, floor_ < model::Tower::kFloors));
}

void TowerLevel::chooseLevel(int level) {
    const auto record = tower_->levelAt(floor_, level);
    if (!record) return;
    const auto popup = make<TowerAwardPopup>(record->AwardItem);
    // The captured Ref keeps the row alive for as long as the popup may still call back.
    listen(*popup, TowerAwardPopup::ENTER, [this, level, record] { enterLevel(level, *record); });
    popup->addPopUp();
}

void TowerLevel::enterLevel(int level, const model::TowerObj& record) {
    const model::RoleObj& role = *tower_->role;
    const auto refuse = [this](int text, int number) { raiseTip(*this, tr(text, number)); };
    // The checks run when the popup's button is used, not when it opens, because the token may
    // have started to move in between.
    if (isMoving_) return;
    if (level != currLevel_ + 1) return refuse(kTextOutOfTurn, currLevel_ + 1);
    if (role.Level < record.Level) return refuse(kTextLevelTooLow, record.Level);
    if (role.Stamina->Num < record.Stamina) return refuse(kTextNoStamina, record.Stamina);
    if (role.IsBagFull) return raiseAlert(*this, {AlertEvent::CARDLIST_FULL});

    // The id is copied, because the answer to the alert comes after this method has returned and
    // `record` may be gone.
    const auto fight = [this, id = record.BaseId] { bubble(Tower::COMBAT, id); };
    if (role.dayObj->resurgenceCount < lifeNum_) return fight();
    raiseAlert(*this, {.kind = AlertEvent::WHETHER, .text = tr(kTextPayForLife, buyLifeMoney_), .onYes = owned(fight)});
}

void TowerLevel::nextLevel() {
    if (isMoving_) {
        ++waitingSteps_;
    } else if (currLevel_ < Config::TrainTotalLevel) {
        moveLevel({});
    }
}

void TowerLevel::moveLevel(Callback<> onArrival) {
    isMoving_ = true;
    page_->walkTo(currLevel_ + 1, owned([this, onArrival = std::move(onArrival)] { arrive(onArrival); }));
}

/// The screen hears of the new level after the token has come to rest, or once the page has begun to turn.
void TowerLevel::arrive(const Callback<>& onArrival) {
    const int reached = ++currLevel_;
    // With two levels to a page, a page that begins at level 2 is left on reaching level 4.
    if (page_->endsAt(reached)) {
        scrollUp(onArrival);
    } else {
        comeToRest(onArrival);
    }
    bubble(CHANGE_LEVEL, reached);
}

void TowerLevel::scrollUp(const Callback<>& onArrival) {
    // addPage() replaces page_, so the old page is held here until its slide is over. The new one
    // starts at the level just reached, as arrive() has already raised currLevel_.
    const Ref<TowerPage> passed = page_;
    addPage();
    passed->setContentVisible(false);
    page_->setContentVisible(false);
    // Both pages move down by the same 536 in the same time, so the new one stays right above the
    // old.
    slide(*passed, 0, kPageScroll);
    slide(*page_, -kPageScroll, 0).onComplete(owned([this, passed, onArrival] {
        pages_->removeChild(*passed, true);
        page_->setContentVisible(true);
        comeToRest(onArrival);
    }));
}

void TowerLevel::comeToRest(const Callback<>& onArrival) {
    // This has to be cleared first, or nextLevel() would put the step back among the waiting ones.
    isMoving_ = false;
    if (waitingSteps_ > 0) {
        --waitingSteps_;
        nextLevel();
    }
    onArrival();
}

void TowerLevel::resetFloor() {
    // Both ways end in reset(), even the short walk: the page in use has no buttons for the levels
    // at or below the one it was built with.
    const Callback<> showFoot = owned([this] { reset(floor_, 0); });
    // The old level decides the way, while currLevel_ drops to 0 at once. From level 0 or 1 the
    // foot is on the same page; from 2 on the page has no spot for it.
    const bool isOnFirstPage = std::exchange(currLevel_, 0) < TowerPage::kLevelsAPage;
    isMoving_ = true;
    if (isOnFirstPage) {
        page_->walkTo(0, showFoot);
    } else {
        scrollDown(showFoot);
    }
}

void TowerLevel::scrollDown(Callback<> onArrival) {
    // However many pages lie between, one turn in the direction opposite to scrollUp() covers
    // them. The two pictures go when reset() clears pages_.
    pages_->removeChildAll();
    slide(*pages_->addChild(getImage("train")), kPageScroll, 0);
    slide(*pages_->addChild(getImage("train")), 0, -kPageScroll).onComplete(std::move(onArrival));
}

}  // namespace velmor::ui
