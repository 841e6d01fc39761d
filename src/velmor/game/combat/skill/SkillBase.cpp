/*
 * Runs one phase of a cast: an effect that is loaded gets built, and one that is not is queued
 * while a timer stands in for it. Subclasses make their clips through the helpers here, which
 * record them so that they are retimed and removed together.
 */
#include "velmor/game/combat/skill/SkillBase.h"

#include "core/Manager.h"
#include "core/resource/GetResourcePath.h"
#include "velmor/game/EffectClip.h"
#include "velmor/library/CombatLibrary.h"

namespace velmor::game {
namespace {

constexpr double kUnseenPhaseMilliseconds = 600;

}  // namespace

void SkillBase::init(const FighterViews& fighters, const PhaseEffect& effect) {
    effect_ = effect;
    if (isEffectLoaded(effect_.name)) return build(fighters);
    // This cast does not wait for the batch; the timer alone ends its phase.
    Manager::combatLibrary().addEnqueue("skill", GetResourcePath::getFileList(effect_.files));
    after(kUnseenPhaseMilliseconds, &SkillBase::finish);
}

Ref<MovieClip> SkillBase::addClip(Point position) {
    auto clip = layer_.addChild(makeEffectClip(effect_.name, effect_.fps * speed()));
    clip->setPosition(position);
    clips_.push_back(clip);
    return clip;
}

Ref<MovieClip> SkillBase::addCenteredClip(Point position, bool isMirrored) {
    auto clip = addClip(position);
    clip->centerPivot();
    clip->setScale(isMirrored ? -effect_.scale : effect_.scale, effect_.scale);
    return clip;
}

Point SkillBase::offsetFrom(Point point, bool isOwnSide) const {
    // With an offset of (10, -5), the point (100, 200) becomes (90, 195) on the own side and (110,
    // 195) on the other.
    return point + Point{isOwnSide ? -effect_.offset.x : effect_.offset.x, effect_.offset.y};
}

void SkillBase::countLoopsOf(MovieClip& clip) {
    listen(clip, MovieClip::COMPLETE, [this] {
        if (++loopCount_ >= effect_.times) finish();
    });
}

void SkillBase::retimeClips() {
    for (const auto& clip : clips_) clip->setFps(effect_.fps * speed());
}

void SkillBase::playSound() {
    layer_.playSound(effect_.sound, effect_.soundFile);
}

void SkillBase::clear() {
    // The list is already empty while the clips are being removed, so a repeated call finds none.
    for (const auto& clip : std::exchange(clips_, {})) clip->removeFromParent(true);
    setRemove(true);
}

void SkillBase::finish() {
    clear();
    dispatch(NEXT);
}

}  // namespace velmor::game
