/*
 * Plays a cast as a chain of phases: actor, middle, area, struck. Each phase method either calls
 * the next one directly, when it has nothing to show, or hands it to `play` as the handler of the
 * item's `NEXT`. The cards and the skill are kept in members from `castSkll` on, because later
 * phases read them after that call has returned. A new cast overwrites these members. Sounds run
 * beside the chain, and no phase waits for one.
 */
#include "velmor/game/combat/skill/SkillView.h"

#include "core/Manager.h"
#include "core/resource/GetResourcePath.h"
#include "core/sound/SoundEvent.h"
#include "platform/value/Number.h"
#include "velmor/game/EffectClip.h"
#include "velmor/game/combat/BattlefieldShake.h"
#include "velmor/game/combat/skill/AoeSkill.h"
#include "velmor/game/combat/skill/CardSkill.h"
#include "velmor/game/combat/skill/ChainSkill.h"
#include "velmor/game/combat/skill/FlySkill.h"
#include "velmor/game/combat/skill/OrdinateSkill.h"
#include "velmor/library/CombatLibrary.h"
#include "velmor/module/skill/SkillObj.h"

namespace velmor::game {
namespace {

using model::SkillObj;

constexpr char kSoundBatch[] = "sound";

// The flip flag arrives as text and is parsed here: "0" gives false and "1" gives true.
PhaseEffect actorEffect(const SkillObj& skill) {
    return {.name = skill.MyEffect,
            .files = skill.MyEffect_URL,
            .fps = skill.MyEffectFPS,
            .scale = skill.MyEffectScale,
            .sound = skill.MySound,
            .soundFile = skill.MySound_URL,
            .times = skill.MyEffectTimes,
            .offset = readOffset(skill.MyEffectOffset),
            .needsFlip = parseInt(skill.MyNeedFlip) != 0};
}

// Offset and flip keep their defaults, zero and false. `times` is filled from a time here, since a
// flight reads that field as milliseconds.
PhaseEffect middleEffect(const SkillObj& skill) {
    return {.name = skill.MiddleEffect,
            .files = skill.MiddleEffect_URL,
            .fps = skill.MiddleEffectFPS,
            .scale = skill.MiddleEffectScale,
            .sound = skill.MiddleSound,
            .soundFile = skill.MiddleSound_URL,
            .times = skill.MiddleEffectTime};
}

PhaseEffect areaEffect(const SkillObj& skill) {
    return {.name = skill.RangeEffect,
            .files = skill.RangeEffect_URL,
            .fps = skill.RangeEffectFPS,
            .scale = skill.RangeEffectScale,
            .sound = skill.RangeSound,
            .soundFile = skill.RangeSound_URL,
            .times = skill.RangeEffectTimes,
            .offset = readOffset(skill.RangeEffectOffset)};
}

PhaseEffect struckEffect(const SkillObj& skill) {
    return {.name = skill.StruckEffect,
            .files = skill.StruckEffect_URL,
            .fps = skill.StruckEffectFPS,
            .scale = skill.StruckEffectScale,
            .sound = skill.StruckSound,
            .soundFile = skill.StruckSound_URL,
            .times = skill.StruckEffectTimes,
            .offset = readOffset(skill.StruckEffectOffset),
            .needsFlip = parseInt(skill.StruckNeedFlip) != 0};
}

Ref<SkillBase> makeMiddleItem(const std::string& magicType, SkillView& layer, const CombatCard& attacker) {
    if (magicType == "skill_type_ordinate") return make<OrdinateSkill>(layer, attacker.position(), attacker.isSelf());
    if (magicType == "skill_type_continuit") return make<ChainSkill>(layer, attacker.position());
    // Whatever the two tests above do not match, an empty type included, becomes a flight from the
    // attacker.
    return make<FlySkill>(layer, attacker.position());
}

FighterViews viewsOf(const model::CombatCards& fighters) {
    FighterViews views;
    for (const auto& fighter : fighters) {
        // A fighter that is not a `CombatCard` is left out, so the result can be shorter than the
        // input or empty. The phases therefore test for empty lists themselves.
        if (auto view = std::dynamic_pointer_cast<CombatCard>(fighter)) views.push_back(std::move(view));
    }
    return views;
}

}  // namespace

void SkillView::castSkll(const model::CombatCards& attackers, const model::CombatCards& struck,
                         const Ref<SkillObj>& skill) {
    // Finished items stay in the list until the next cast begins; this is where they are let go.
    std::erase_if(items_, [](const auto& item) { return item->isRemove(); });
    attackCards_ = viewsOf(attackers);
    struckCombatCards_ = viewsOf(struck);
    skillObj_ = skill;
    singSkill();
}

void SkillView::playSound(const std::string& name, const std::string& file) {
    if (name == kNoEffect) return;
    CombatLibrary& library = Manager::combatLibrary();
    // Looks the sound up afresh at each call, so that it serves both a sound that is loaded now
    // and one that comes later. If the sound is still absent, nothing is raised.
    const auto raise = [this, name] {
        if (const auto sound = Manager::combatLibrary().getSound(name)) bubble(SoundEvent::PlaySfx, {name, sound});
    };
    if (library.getSound(name)) return raise();
    library.addEnqueue(kSoundBatch, {GetResourcePath::getFile(file)});
    // Any batch may bring it; once a batch of sounds is done, the wait is over, whether it came or not.
    const auto heard = std::make_shared<Subscription>();
    *heard = listen(library, CombatLibrary::COMPLETE, [raise, heard](const std::string& batch) {
        raise();
        // The listener captures its own subscription through the shared pointer, which is filled
        // once `listen` has returned. That is how it can cancel itself from within.
        if (batch == kSoundBatch) heard->cancel();
    });
}

void SkillView::singSkill() {
    if (skillObj_->MyEffect == kNoEffect) return middleSkill();
    play(make<CardSkill>(*this), attackCards_, actorEffect(*skillObj_), &SkillView::middleSkill);
}

void SkillView::middleSkill() {
    // The middle item starts at the first attacker's position, so without an attacker there is no
    // start point and the phase is skipped. Calling `front` on the empty list would be undefined.
    if (skillObj_->MiddleEffect == kNoEffect || attackCards_.empty()) return aoeSkill();
    play(makeMiddleItem(skillObj_->MagicType, *this, *attackCards_.front()), struckCombatCards_,
         middleEffect(*skillObj_), &SkillView::aoeSkill);
}

void SkillView::aoeSkill() {
    if (skillObj_->RangeEffect == kNoEffect) return struckSkill();
    play(make<AoeSkill>(*this), struckCombatCards_, areaEffect(*skillObj_), &SkillView::struckSkill);
    // The shake is tied to the area effect: a skill without one returns above and does not shake.
    // It is started after the phase has been set going, not when the phase ends.
    if (parent()) shakeBattlefield(*parent());
}

void SkillView::struckSkill() {
    const bool hasEffect = skillObj_->StruckEffect != kNoEffect && !struckCombatCards_.empty();
    if (hasEffect) play(make<CardSkill>(*this), struckCombatCards_, struckEffect(*skillObj_), &SkillView::finishCast);
    // `next_` does not wait for the struck effect to end; it is called as soon as that effect has
    // been started. Without an effect it still comes before `finishCast`, which is why the second
    // test stands below it.
    next_();
    if (!hasEffect) finishCast();
}

void SkillView::finishCast() {
    dispatch(SKILL_PLAY_FINISH);
    struckFinish_();
}

void SkillView::play(const Ref<SkillBase>& item, const FighterViews& fighters, const PhaseEffect& effect,
                     void (SkillView::*then)()) {
    items_.push_back(item);
    // The listener has to be in place before `init`, because a phase can end inside that call. Its
    // `NEXT` would otherwise go unheard and the cast would stop there.
    listen(*item, SkillBase::NEXT, then);
    item->init(fighters, effect);
}

}  // namespace velmor::game
