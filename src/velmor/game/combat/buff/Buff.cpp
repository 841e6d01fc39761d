/*
 * Plays a buff's main effect and end effect one after the other. Each stage goes through
 * `whenLoaded` to its build method, which checks the atlas, shows the clip and listens for its
 * loops. A missing main atlas is reported and skips straight to the end effect. `clip_` is the one
 * clip on show and is null while nothing plays, so the methods that the layer calls test it first.
 */
#include "velmor/game/combat/buff/Buff.h"

#include "core/Manager.h"
#include "core/resource/FlashError.h"
#include "core/resource/GetResourcePath.h"
#include "velmor/game/EffectClip.h"
#include "velmor/library/CombatLibrary.h"
#include "velmor/module/buffSkill/BuffSkillObj.h"

namespace velmor::game {

Buff::Buff(BuffView& layer, Ref<model::BuffSkillObj> buff) : layer_(layer), buff_(std::move(buff)) {
    const bool hasMainEffect = buff_->MyEffect != kNoEffect;
    // The check looks at the atlas of the stage that would start first. Returning here leaves a
    // player without a clip.
    if (Manager::combatLibrary().isEffectLoading(hasMainEffect ? buff_->MyEffect : buff_->MyEndEffect)) return;
    hasMainEffect ? startMainEffect() : startEndEffect();
}

void Buff::retime() {
    // Starts from the unscaled rate, so speed changes do not compound: 12 fps becomes 24 at speed
    // 2 and 12 again at speed 1.
    if (clip_) clip_->setFps(baseFps_ * layer_.speed());
}

void Buff::sendToBack() {
    if (clip_) layer_.setChildIndex(*clip_, 0);
}

void Buff::removeClip() {
    if (clip_) std::exchange(clip_, nullptr)->removeFromParent(true);
}

void Buff::startMainEffect() {
    whenLoaded("myEffectBuff", buff_->MyEffect, buff_->MyEffect_URL, &Buff::buildMainEffect);
}

void Buff::buildMainEffect() {
    if (!checkLoaded("MyEffect", buff_->MyEffect)) return startEndEffect();
    showClip(buff_->MyEffect, buff_->MyEffectFPS, buff_->MyEffectScale, buff_->MyEffectOffset);
    listen(*clip_, MovieClip::COMPLETE, &Buff::onMainLoop);
}

void Buff::onMainLoop() {
    if (++loops_ != buff_->MyEffectTimes) return;  // so 0 loops for ever
    // The old clip has to go first, because the end effect overwrites `clip_` and the layer would
    // keep a clip that nothing here could remove.
    removeClip();
    startEndEffect();
}

void Buff::startEndEffect() {
    if (buff_->MyEndEffect == kNoEffect) return;
    whenLoaded("endEffect", buff_->MyEndEffect, buff_->MyEndEffect_URL, &Buff::buildEndEffect);
}

void Buff::buildEndEffect() {
    if (!checkLoaded("MyEndEffect", buff_->MyEndEffect)) return;
    showClip(buff_->MyEndEffect, buff_->MyEndEffectFPS, buff_->MyEndEffectScale, buff_->MyEndEffectOffset);
    listen(*clip_, MovieClip::COMPLETE, &Buff::onEndLoop);
}

void Buff::onEndLoop() {
    // With ten frames and a loop frame of 4, frames 4 to 9 repeat. A loop frame of 9 is the last
    // one, so the clip holds there.
    clip_->setCurrentFrame(buff_->MyEndEffectLoopF);
    if (clip_->currentFrame() == clip_->numFrames() - 1) clip_->pause();
}

void Buff::whenLoaded(const std::string& batch, const std::string& atlas, const std::vector<std::string>& files,
                      void (Buff::*build)()) {
    // The load is requested only if the atlas is absent. When the library declines, the build runs
    // at once and its own check reports the missing atlas.
    const bool isWaiting =
        !isEffectLoaded(atlas) &&
        Manager::combatLibrary().loadEffect(batch, atlas, GetResourcePath::getFileList(files), owned(build));
    if (!isWaiting) (this->*build)();
}

bool Buff::checkLoaded(const std::string& column, const std::string& atlas) {
    if (isEffectLoaded(atlas)) return true;
    layer_.bubble(FLASH_ERROR, "buff" + std::to_string(buff_->BaseId) + "没有找到(" + column + ")" + atlas + "素材");
    return false;
}

void Buff::showClip(const std::string& atlas, int fps, double scale, const std::string& offset) {
    baseFps_ = fps;
    clip_ = layer_.addChild(makeEffectClip(atlas, fps * layer_.speed()));
    clip_->setName(std::to_string(buff_->BaseId));
    // Subtracting the offset from the pivot moves the art by the offset. A centre of (50, 40) and
    // an offset of (10, 0) give a pivot of (40, 40), so the art sits 10 to the right before
    // scaling.
    const Point pivot = clip_->localBounds().center() - readOffset(offset);
    clip_->setPivot(pivot.x, pivot.y);
    clip_->setScale(scale);
}

}  // namespace velmor::game
