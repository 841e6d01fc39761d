/*
 * Plays the cut-in as two pictures that slide in, rest and slide out over a looping backdrop and
 * sound. The end of the art's slide removes the view, and the removal does all the cleaning up and
 * calls onFinish_, so the caller goes on from there. The view is registered with the animation
 * manager from construction until it leaves the stage, and setSpeed rescales its tweens meanwhile.
 */
#include "velmor/ui/combat/BigSkill.h"

#include "core/Manager.h"
#include "core/animation/AnimationManager.h"
#include "core/sound/SoundEvent.h"
#include "velmor/game/EffectClip.h"
#include "velmor/library/CombatLibrary.h"
#include "velmor/module/card/CardObj.h"
#include "velmor/ui/combat/CombatParts.h"

namespace velmor::ui {
namespace {

constexpr char kSound[] = "bigSkill";
constexpr double kBackdropFps = 25;
constexpr Size kArtSize{500, 450};
constexpr double kRestSeconds = 0.5;

}  // namespace

TexturePtr BigSkill::artOf(const model::CardObj& card) {
    return Manager::combatLibrary().getTexture(artName(card.ResourceId.get()));
}

BigSkill::BigSkill(Ref<DisplayObjectContainer> mapLayer, Ref<model::CardObj> attacker, Ref<model::SkillObj> skill,
                   Callback<> onFinish, double w, double h)
    : AnchorBox(w, h),
      mapLayer_(std::move(mapLayer)),
      attacker_(std::move(attacker)),
      skill_(std::move(skill)),
      onFinish_(std::move(onFinish)) {
    setTouchable(false);
    Manager::animation().addItem(this);
}

void BigSkill::initialize() {
    addBackdrop();
    addArt();
    slideThrough(getSkillName(*skill_, 1.5), {.inset = 180, .secondsIn = 0.95, .secondsOut = 0.45});
    playCombatSfx(*this, kSound, true);
}

void BigSkill::addBackdrop() {
    // A child of the map layer, not of this view, so onRemovedFromStage has to take it away
    // itself. It copies x(), which must therefore be set before initialize runs.
    backdrop_ = mapLayer_->addChild(game::makeEffectClip(kBackdropAtlas, kBackdropFps));
    backdrop_->setPivot(0, 0);
    backdrop_->setSize(width(), height());
    backdrop_->setX(x());
}

void BigSkill::addArt() {
    const auto art = make<Image>(artOf(*attacker_));
    art->setSize(kArtSize.width, kArtSize.height);
    // Flipped after sizing, because the size is held in the scale and setting it later could undo
    // the mirroring.
    if (attacker_->IsSelf) art->setScaleX(-art->scaleX());
    // This slide ends the show. At speed 1 it takes 1 + 0.5 + 0.5 = 2 seconds against 0.95 + 0.5 +
    // 0.45 = 1.9 for the name, so the name is gone first.
    slideThrough(art, {.inset = 80, .secondsIn = 1, .secondsOut = 0.5}, removalOf(*this));
}

void BigSkill::slideThrough(const Ref<Image>& picture, const Slide& slide, Callback<> onGone) {
    // Measures from the attacker's side. With a width of 1000, the 500 wide art at inset 80 goes
    // from -250 to 330 for an own attacker, and from 1250 to 670 for an enemy.
    const auto fromSide = [this](double distance) { return attacker_->IsSelf ? distance : width() - distance; };
    const double hidden = fromSide(-picture->width() / 2);
    picture->centerPivot();
    picture->setPosition(hidden, height() - picture->height() / 2);
    addChild(picture);

    const auto leave = [this, &picture = *picture, slide, hidden, onGone] {
        // Made when the way in is complete, so it takes the speed of that moment.
        Tween out = Tween::to(picture, slide.secondsOut / speed_).delay(kRestSeconds / speed_);
        tweens_.push_back({out.x(hidden).ease(Ease::BackIn).onComplete(onGone), slide.secondsOut});
    };
    Tween in = Tween::to(*picture, slide.secondsIn / speed_);
    in.x(fromSide(slide.inset + picture->width() / 2)).ease(Ease::BackOut).onComplete(owned(leave));
    tweens_.push_back({in, slide.secondsIn});
}

// The speed is a divisor and must not be 0. A slide written as 0.95 seconds lasts 0.475 at speed
// 2.
void BigSkill::setSpeed(int speed) {
    speed_ = speed;
    // From the written durations: speeds that follow each other do not compound.
    for (auto& [tween, seconds] : tweens_) tween.setDuration(seconds / speed);
}

void BigSkill::onRemovedFromStage() {
    if (backdrop_) backdrop_->removeFromParent(true);
    Manager::animation().delItem(this);
    bubble(SoundEvent::StopSfx, kSound);
    // Called however the view came to leave the stage, so a fight waiting for it goes on even if
    // the cut-in is cut short.
    onFinish_();
    AnchorBox::onRemovedFromStage();
}

}  // namespace velmor::ui
