/*
 * Runs the course of a fight: entrance, scroll to a stop, enemy wave, start of combat. In pvp both
 * sides are created at once and combat starts after the entrance; otherwise the wave waits in
 * pendingWave_ until the map stops. On later waves the scroll and the next wave's data may finish
 * in either order, and the later of the two starts the fight.
 */
#include "velmor/game/combat/CombatManager.h"

#include "platform/tween/Tween.h"
#include "velmor/game/combat/CombatFormation.h"
#include "velmor/game/combat/CombatMap.h"
#include "velmor/game/combat/IntoAnimations.h"
#include "velmor/game/combat/skill/SkillView.h"

namespace velmor::game {
namespace {

constexpr double kZoomScale = 1.2;
constexpr double kZoomSeconds = 0.2;
constexpr double kZoomHold = 0.3;

}  // namespace

// The layers are added in the order in which the members are declared, so that order decides the
// drawing: map, fighters, then skill effects.
CombatManager::CombatManager(double width, double height)
    : GSprite(width, height),
      map_(addChild(make<CombatMap>(height))),
      formation_(addChild(make<CombatFormation>(width, height))),
      skillView_(addChild(make<SkillView>(width, height))) {
    listen(*map_, CombatMap::COMPLETE, &CombatManager::onMapStopped);
}

void CombatManager::initCombat(Ref<model::MapObj> mapObj, const model::SeatMap& seats, model::EntryMode mode) {
    map_->createMap(*mapObj);
    createSelfCards(seats);
    if (mode == model::EntryMode::pvp) {
        createEnemyCards(seats);
        entry_ = make<PVPIntoAnimation>(*cardViewList());
        listen(*entry_, INTO_ANIMATION_FINISH, &CombatManager::startCombat);
    } else {
        // Stored before the walk begins, because onMapStopped() creates the enemies only if a wave
        // is waiting.
        pendingWave_ = seats;
        entry_ = make<PVEIntoAnimation>(*cardViewList());
        listen(*entry_, INTO_ANIMATION_FINISH, [this] { walkTo(1); });
    }
    showHpLayers(false);
}

void CombatManager::leaveCombat(int nextWave) {
    formation_->removeEnemyCards();
    // Drops any wave not yet started, so the coming stop cannot bring on old enemies.
    pendingWave_.reset();
    walkTo(nextWave);
    isScrolling_ = true;
    showHpLayers(false);
}

void CombatManager::nextCombat(const model::SeatMap& seats) {
    pendingWave_ = seats;
    // While the map scrolls, the wave is only stored and onMapStopped() picks it up; if the map
    // has already stopped, it starts here.
    if (!isScrolling_) startPendingWave();
}

void CombatManager::removeAllCard() {
    formation_->removeAllCard();
}

void CombatManager::adjustCombatCardPosition(int oldSeat, int newSeat) {
    formation_->adjustCombatCardPosition(oldSeat, newSeat);
}

void CombatManager::zoom(Point center) {
    // The pivot alone keeps the point in its place, which leaves the position to the shakes.
    const auto follow = owned([this, center] {
        const double scale = lens_->scaleX();
        setScale(scale);
        // Solves (center - pivot) * scale = center. For x 100 at scale 1.2 the pivot is about
        // 16.67, and (100 - 16.67) * 1.2 is 100 again; at scale 1 the pivot is 0.
        setPivot(center.x - center.x / scale, center.y - center.y / scale);
    });
    // A new zoom replaces the running one and goes on from the lens's current scale.
    Tween::cancelAll(*lens_);
    Tween::to(*lens_, kZoomSeconds).scale(kZoomScale).onUpdate(follow);
    // Starts 0.5 seconds after the call, 0.2 for closing in and 0.3 for the hold, and is back at
    // scale 1 after 0.7.
    Tween::to(*lens_, kZoomSeconds).scale(1).delay(kZoomSeconds + kZoomHold).onUpdate(follow);
}

const Ref<CardViewList>& CombatManager::cardViewList() const {
    return formation_->cardViewList();
}

Ref<Sprite> CombatManager::map() const {
    return map_;
}

void CombatManager::createSelfCards(const model::SeatMap& seats) {
    bubble(CREATE_COMBAT_CARD_LIST, formation_->createSelfCards(seats));
}

void CombatManager::createEnemyCards(const model::SeatMap& seats) {
    bubble(CREATE_COMBAT_CARD_LIST, formation_->createEnemyCards(seats));
}

void CombatManager::walkTo(int stop) {
    formation_->startMove();
    map_->startMove(stop);
}

void CombatManager::onMapStopped() {
    isScrolling_ = false;
    formation_->stopMove();
    if (pendingWave_) startPendingWave();
}

void CombatManager::startPendingWave() {
    // Needs a waiting wave, which both callers ensure. It is taken out before the events bubble,
    // so the same wave cannot start twice.
    createEnemyCards(*std::exchange(pendingWave_, std::nullopt));
    startCombat();
}

void CombatManager::startCombat() {
    bubble(START_COMBAT, {cardViewList(), skillView_});
    showHpLayers(true);
}

void CombatManager::showHpLayers(bool isShown) {
    for (const auto& [seat, fighter] : *cardViewList()) fighter->ui().setVisible(isShown);
}

}  // namespace velmor::game
