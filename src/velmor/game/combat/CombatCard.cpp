/*
 * Assembles a fighter's view and starts the actions that animate it. Each action goes through
 * start(), which keeps it alive in a shared list, while the struck and walk actions are also
 * remembered so that they can be cut short. Skill moves are announced to the battlefield before
 * they play, and disposal flags whatever is still in the list as removed.
 */
#include "velmor/game/combat/CombatCard.h"

#include "velmor/GameConfig.h"
#include "velmor/game/combat/BattlefieldEvent.h"
#include "velmor/game/combat/action/AttackAction.h"
#include "velmor/game/combat/action/FadeActions.h"
#include "velmor/game/combat/action/SkillAction.h"
#include "velmor/game/combat/action/StruckAction.h"
#include "velmor/game/combat/action/WalkAction.h"
#include "velmor/game/combat/buff/BuffView.h"
#include "velmor/module/card/CardObj.h"
#include "velmor/module/skill/SkillObj.h"

namespace velmor::game {
namespace {

constexpr double kBuffIconGap = 3;

// Rank 1 alone gets the large frame. Rank 0 has small art in a small frame, and rank 2 keeps the
// small frame but takes the U_CARD size. The player's own fighters are mirrored.
Ref<Card> makeFace(const Ref<model::CardObj>& fighter) {
    using namespace GameConfig;
    enum { kOrdinary, kBoss, kGiant };
    const int rank = fighter->IsBoss;
    const Size frame = rank == kBoss ? Size{B_F_CARD_W, B_F_CARD_H} : Size{S_F_CARD_W, S_F_CARD_H};
    Size art{B_CARD_W, B_CARD_H};
    if (rank == kOrdinary) art = {S_CARD_W, S_CARD_H};
    if (rank == kGiant) art = {U_CARD_W, U_CARD_H};
    return make<Card>(fighter, art, frame, fighter->IsSelf);
}

}  // namespace

CombatCard::CombatCard(Ref<model::CardObj> cardObj, Point seatCenter) {
    card_ = addChild(makeFace(cardObj));
    const Point half = card_->frameCenter();
    // The origin is the frame's centre, so this is the upper right corner plus the gap: a frame of
    // 100 by 120 gives (53, -60).
    buffView_ = addChild(make<BuffView>(*this, Point{half.x + kBuffIconGap, -half.y}));
    ui_ = addChild(make<GSprite>());
    top_ = addChild(make<GSprite>());
    reset();
    // Measured once, before any action can turn or scale the view.
    builtSize_ = {width(), height()};
    moveToSeat(seatCenter);
}

template <class Action>
Ref<Action> CombatCard::start(Ref<Action> action) {
    // Finished actions are dropped only when the next one starts. The list is what keeps the
    // references returned by the play methods valid after the local pointer is gone.
    std::erase_if(actions_, [](const auto& running) { return running->isRemove(); });
    actions_.push_back(action);
    return action;
}

model::ICombatAction& CombatCard::playSkillAction(const Ref<model::SkillObj>& skill, model::ICombatCard* target,
                                                  bool isFatal) {
    endStruckAction();
    // The last child is drawn on top, so the acting fighter covers its neighbours.
    if (parent()) parent()->setChildIndex(*this, parent()->numChildren() - 1);
    const auto move = start(makeSkillAction(skill->Action, *this, dynamic_cast<CombatCard*>(target)));

    SkillMove announced{std::static_pointer_cast<CombatCard>(shared_from_this()), skill};
    // Type 1 with a fatal blow hands play() to the listener as the callback, and the move does not
    // start here. Type 1 without one, or any other type, has an empty callback and plays right
    // after the announcement.
    const bool isBigSkill = skill->Type == kAnnouncedSkill && isFatal;
    if (isBigSkill) announced.callback = move->owned(&SkillAction::play);
    bubble(PLAY_SKILL_ACTION, announced);
    if (!isBigSkill) move->play();
    return *move;
}

model::ICombatAction& CombatCard::playAttackAction(int type) {
    endStruckAction();
    return *start(makeAttackAction(type, *this));
}

model::ICombatAction& CombatCard::playStruckAction(int type) {
    // Only the latest reaction is remembered; an earlier one stays in the list and runs on.
    struckAction_ = start(makeStruckAction(type, *this));
    return *struckAction_;
}

void CombatCard::playBuff(const model::BuffList& buffs) {
    buffView_->setBuffList(buffs);
}

model::ICombatAction& CombatCard::playDieAction() {
    return *start(make<DieAction>(*this));
}

model::ICombatAction& CombatCard::playResurrectionAction() {
    return *start(make<ResurrectionAction>(*this));
}

model::ICombatAction& CombatCard::playBackAction() {
    return *start(make<SB>(*this));
}

void CombatCard::playIntoAction() {
    start(make<I1>(*this));
}

void CombatCard::playStartWalkAction() {
    // Without this, a second start would overwrite the only handle by which the first walk can be
    // stopped.
    playStopWalkAction();
    walkAction_ = start(make<WalkAction>(*this));
    walkAction_->startMove();
}

void CombatCard::playStopWalkAction() {
    // The member is cleared before the walk is stopped, so a repeated stop finds null and does
    // nothing.
    if (const auto walk = std::exchange(walkAction_, nullptr)) walk->stopMove();
}

bool CombatCard::isSelf() const {
    return cardObj()->IsSelf;
}

void CombatCard::moveToSeat(Point center) {
    seatCenter_ = center;
    setPosition(center);
}

void CombatCard::reset() {
    card_->setRotation(0);
    card_->setPosition(0, 0);
    card_->setPivot(card_->frameCenter().x, card_->frameCenter().y);
}

void CombatCard::onDispose() {
    // The actions were built on this view, so they are flagged before the base class tears it
    // down.
    for (const auto& action : actions_) action->setRemove(true);
    GSprite::onDispose();
}

void CombatCard::endStruckAction() {
    // A reaction that has already finished is left alone, since a reset now could disturb what
    // came after it.
    if (const auto reaction = struckAction_; reaction && !reaction->isRemove()) reaction->reset();
}

}  // namespace velmor::game
