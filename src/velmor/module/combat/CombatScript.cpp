/*
 * Plays a combat entry as a chain of steps. `start` stores the entry, finds the views of its seats
 * and calls `next`, which runs the steps of its table in order. A step either calls `next` itself,
 * when it has nothing to show, or leaves that to a timer, an animation or the skill view. The last
 * step sets a timer for `finish`, which raises COMPLETE. HP and deaths change in `deal`, for the
 * init harms and again when the blow lands.
 */
#include "velmor/module/combat/CombatScript.h"

#include <algorithm>
#include <array>

#include "platform/value/Number.h"
#include "velmor/module/card/CardObj.h"
#include "velmor/module/skill/SkillObj.h"

namespace velmor::model {
namespace {

// In milliseconds, at every speed.
constexpr double kHarmPause = 500;
constexpr double kEndPause = 200;

// A negative harm heals, up to MaxHP. With MaxHP 100, HP 30 and harm 50 give 0, and HP 90 and harm
// -20 give 100.
void takeHarm(CardObj& fighter, double harm) {
    fighter.HP = toInt(std::max(0.0, std::min<double>(fighter.HP - harm, fighter.MaxHP)));
}

}  // namespace

CombatScript::CombatScript(Ref<const ICardViewList> cardViewList, Ref<ICombatSkill> skllView)
    : cardViewList_(std::move(cardViewList)), skllView_(std::move(skllView)) {
    // Casting and the struck animations report here, so `playCastSkill` and, with an actor,
    // `playStruckAction` end without calling `next`.
    skllView_->addNextFunction(owned(&CombatScript::next));
    skllView_->addStruckFinishFunction(owned(&CombatScript::next));
}

void CombatScript::start(CombatObj entry) {
    entry_ = std::move(entry);
    // Without a skill there is no actor, so a step that has checked `actor_` may use
    // `attack_skllObj` unchecked.
    actor_ = entry_.attack_skllObj ? cardViewList_->fighterOn(entry_.attack_id) : nullptr;
    struck_.clear();
    for (const int seat : entry_.beAttacks) {
        if (auto fighter = cardViewList_->fighterOn(seat)) struck_.push_back(std::move(fighter));
    }
    step_ = -1;
    isCombating_ = true;
    next();
}

void CombatScript::stop() {
    pause_.cancel();
    step_ = -1;
    for (const auto& fighter : cardViewList_->fighters()) fighter->playBuff({});
    entry_ = {};
    actor_ = nullptr;
    struck_.clear();
    // Animations are not cancelled; one that ends while this is false finds `next` doing nothing.
    isCombating_ = false;
}

void CombatScript::playResurrectionAction(int seat) {
    const auto fighter = cardViewList_->fighterOn(seat);
    if (!fighter) return;
    fighter->cardObj()->IsDie = false;
    fighter->playResurrectionAction();
}

void CombatScript::playDieAction(int seat) {
    const auto fighter = cardViewList_->fighterOn(seat);
    if (!fighter) return;
    fighter->cardObj()->IsDie = true;
    // The record's death outweighs the sum of the harms, which may have left some HP.
    fighter->cardObj()->HP = 0;
    fighter->playDieAction();
}

void CombatScript::next() {
    static constexpr std::array kSteps{
        &CombatScript::playInitBuffSkill,      &CombatScript::playAngerSkill,        &CombatScript::playSkillAction,
        &CombatScript::playAttackAction,       &CombatScript::playCastSkill,         &CombatScript::playStruckAction,
        &CombatScript::playAttackerBackAction, &CombatScript::playAttackerDieAction,
    };
    // The step is counted before it runs, because it may call `next` again from inside.
    if (isCombating_ && step_ + 1 < std::ssize(kSteps)) (this->*kSteps[++step_])();
}

void CombatScript::playInitBuffSkill() {
    if (!entry_.initharms) return next();
    const bool hasHarmed = deal(*entry_.initharms);
    dispatch(PLAY_STRUCK_ACTION, *entry_.initharms);
    // A map that holds only deaths or dodges has no harm item, so it gets no pause.
    if (!hasHarmed) return next();
    pause_ = after(kHarmPause, &CombatScript::next);
}

// Rage has nothing to show.
void CombatScript::playAngerSkill() {
    next();
}

void CombatScript::playSkillAction() {
    // Without an attacker the entry ends here: the init harms are dealt, the buffs are set and the
    // other five steps are skipped.
    if (entry_.attack_id == 0) {
        setBuffs();
        pause_ = after(kEndPause, &CombatScript::finish);
        return;
    }
    if (!actor_) return next();
    ICombatCard* target = struck_.empty() ? nullptr : struck_.front().get();
    actor_->playSkillAction(entry_.attack_skllObj, target, hasFatalHarm(entry_.harms))
        .addNextFunction(owned(&CombatScript::next));
}

void CombatScript::playAttackAction() {
    if (!actor_) return next();
    actor_->playAttackAction(entry_.attack_skllObj->Attack_Animation).addNextFunction(owned(&CombatScript::next));
}

void CombatScript::playCastSkill() {
    if (!actor_) return next();
    skllView_->castSkll({actor_}, struck_, entry_.attack_skllObj);
}

void CombatScript::playStruckAction() {
    if (entry_.attack_skllObj) {
        for (const auto& fighter : struck_) fighter->playStruckAction(entry_.attack_skllObj->Struck_Animation);
    }
    // Listeners get these harms before `deal` changes HP; for the init harms it is the other way
    // round.
    dispatch(PLAY_STRUCK_ACTION, entry_.harms);
    setBuffs();
    // The attacker takes its harm now, but its death waits until it has walked back.
    deal(entry_.harms, entry_.attack_id);
    if (!actor_) pause_ = after(kHarmPause, &CombatScript::next);
}

void CombatScript::playAttackerBackAction() {
    if (!actor_) return next();
    actor_->playBackAction().addNextFunction(owned(&CombatScript::next));
}

void CombatScript::playAttackerDieAction() {
    const auto own = entry_.harms.find(entry_.attack_id);
    if (own != entry_.harms.end() && own->second.die != 0) playDieAction(entry_.attack_id);
    pause_ = after(kEndPause, &CombatScript::finish);
}

void CombatScript::finish() {
    // Cleared before the event, so that a listener may start the next entry at once.
    isCombating_ = false;
    dispatch(COMPLETE);
}

bool CombatScript::deal(const HarmsMap& harms, int sparedSeat) {
    bool hasHarmed = false;
    for (const auto& [seat, harm] : harms) {
        const auto view = cardViewList_->fighterOn(seat);
        if (!view) continue;
        CardObj& fighter = *view->cardObj();
        for (const HarmItem& item : harm.list) {
            if (item.harm) takeHarm(fighter, *item.harm);
            // Counts also for an item without a number, which still has something to show.
            hasHarmed = true;
        }
        if (harm.die == 0 && fighter.IsDie) playResurrectionAction(seat);
        if (harm.die == 1 && seat != sparedSeat) playDieAction(seat);
    }
    return hasHarmed;
}

void CombatScript::setBuffs() {
    // Seats that the entry does not list keep the buffs they show.
    for (const auto& [seat, buffs] : entry_.buffs) {
        if (const auto fighter = cardViewList_->fighterOn(seat)) fighter->playBuff(buffs);
    }
}

}  // namespace velmor::model
