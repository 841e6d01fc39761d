/*
 * Hides every fighter's face at construction, then brings each one back with timers and tweens
 * until `INTO_ANIMATION_FINISH` is dispatched. The PVE animation lets each fade report its end and
 * uses a flag to pass on the first report. The PVP animation counts its fighters up front and
 * counts them down as they land.
 */
#include "velmor/game/combat/IntoAnimations.h"

#include "core/Manager.h"
#include "core/sound/SoundEvent.h"
#include "platform/loop/Loop.h"
#include "platform/tween/Tween.h"
#include "platform/value/Number.h"
#include "velmor/game/EffectClip.h"
#include "velmor/library/CombatLibrary.h"

namespace velmor::game {
namespace {

constexpr int kFlashFps = 25;
constexpr char kAppearSound[] = "appearCard";
constexpr double kFadeWait = 0.2;
constexpr double kFadeSeconds = 0.5;
constexpr double kDropScale = 2;
constexpr double kDropSeconds = 0.3;

double randomDelayMilliseconds() {
    // A draw of 0.5 gives 50 + 150 = 200 ms.
    return 50 + roundHalfUp(Loop::current().random().next() * 300);
}

}  // namespace

PVEIntoAnimation::PVEIntoAnimation(const CardViewList& fighters) {
    for (const auto& [seat, fighter] : fighters) {
        fighter->card().setAlpha(0);
        after(randomDelayMilliseconds(), [this, view = fighter] { show(*view); });
    }
    // Deferred because a dispatch inside the constructor would come before a caller could listen.
    if (fighters.begin() == fighters.end()) after(0, &PVEIntoAnimation::finish);
}

void PVEIntoAnimation::show(CombatCard& fighter) {
    MovieClip& flash = *fighter.addChild(makeEffectClip(kFlashAtlas, kFlashFps));
    flash.centerPivot();
    flash.listen(flash, MovieClip::COMPLETE, [&flash] { flash.removeFromParent(true); });
    // The wait lets the flash show first, so the face is opaque 0.7 s after this call.
    Tween::to(fighter.card(), kFadeSeconds).alpha(1).delay(kFadeWait).onComplete(owned(&PVEIntoAnimation::finish));
    fighter.bubble(SoundEvent::PlaySfx, {kAppearSound, Manager::combatLibrary().getSound(kAppearSound)});
}

void PVEIntoAnimation::finish() {
    // The flag is set before the dispatch, so later fades and calls from a listener find it
    // raised.
    if (!std::exchange(isFinished_, true)) dispatch(INTO_ANIMATION_FINISH);
}

PVPIntoAnimation::PVPIntoAnimation(const CardViewList& fighters) {
    for (const auto& [seat, fighter] : fighters) {
        ++falling_;
        fighter->setScale(kDropScale);
        fighter->card().setAlpha(0);
        // Tweens take seconds. Both share one delay, so size and opacity arrive together.
        const double delay = randomDelayMilliseconds() / 1000;
        Tween::to(*fighter, kDropSeconds).scale(1).delay(delay);
        Tween::to(fighter->card(), kDropSeconds).alpha(1).delay(delay).onComplete(owned(&PVPIntoAnimation::onLanded));
    }
    if (falling_ == 0) after(0, [this] { dispatch(INTO_ANIMATION_FINISH); });
}

void PVPIntoAnimation::onLanded() {
    if (--falling_ == 0) dispatch(INTO_ANIMATION_FINISH);
}

}  // namespace velmor::game
