/*
 * Lays out six slots round a subject and its bar, then plays the finish in which the tiles fly to
 * the subject. The constructor works out the focus in the ring's own space, and both the effect
 * and the flight aim at it. setFodder replaces the tile list, in which the index is the slot.
 * playFinish starts the effect, waits and leaves the tiles to flyIn, whose completion empties the
 * slots, removes the effect and calls back.
 */
#include "velmor/ui/widget/FodderRing.h"

#include <array>

#include "component/ComponentFactory.h"
#include "core/Manager.h"
#include "core/resource/ILibrary.h"
#include "core/sound/SoundEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextureAtlas.h"
#include "platform/tween/Tween.h"
#include "velmor/ui/widget/BaseThumb.h"

namespace velmor::ui {
namespace {

constexpr Point kCenter{FodderRing::kWidth / 2, FodderRing::kHeight / 2};
// Offsets from the middle, with y growing downwards: kCenter is (215, 220), so slot 0 is centred
// on (215, 54) and slot 1 on (71, 144).
constexpr std::array<Point, FodderRing::kSlotCount> kSlotOffsets{
    {{0, -166}, {-144, -76}, {-144, 76}, {0, 166}, {144, 76}, {144, -76}}};
/// The subject stands this much above the middle, to leave room for the bar.
constexpr double kSubjectLift = 14;
constexpr double kBarGap = 6;

constexpr double kEffectFps = 24;
constexpr double kFlyDelayMilliseconds = 200;
constexpr double kFlySeconds = 0.2;
constexpr double kFlyStaggerSeconds = 0.1;
constexpr Point kLandingOffset{0, 10};

// Turns a centre into the corner position of a tile kSize across. A tile of another size would sit
// off its slot.
Point tilePositionAround(Point center) {
    return center - Point{BaseThumb::kSize / 2, BaseThumb::kSize / 2};
}

Ref<MovieClip> makeEffect() {
    const auto atlas = Manager::uiLibrary().getTextureAtlas(FodderRing::kEffectAtlas);
    auto clip = make<MovieClip>(atlas ? atlas->getTextures("Skill_") : std::vector<TexturePtr>{}, kEffectFps);
    clip->setName("finishEffect");
    clip->setTouchable(false);
    clip->centerPivot();
    return clip;
}

}  // namespace

FodderRing::FodderRing(const Ref<Control>& subject, Point focus, const Ref<Control>& expBar)
    : AnchorBox(kWidth, kHeight) {
    addChild(getImage("halo"), kCentered);
    for (const Point offset : kSlotOffsets) {
        const Anchors place{.horizontalCenter = offset.x, .verticalCenter = offset.y};
        addChild(getImage("border_5"), place);
        addChild(getImage("icon_+_2"), place);
    }
    // A subject of 100 by 120 gets its corner at (165, 146), which puts the top of the bar at 146
    // + 120 + 6 = 272. The sizes are read once, here, so a later change of the subject's size
    // moves nothing.
    const Point corner = kCenter - Point{subject->width() / 2, subject->height() / 2 + kSubjectLift};
    addChild(subject)->setPosition(corner);
    addChild(expBar, {.horizontalCenter = 0, .top = corner.y + subject->height() + kBarGap});
    focus_ = corner + focus;
}

void FodderRing::setFodder(std::vector<Ref<BaseThumb>> tiles) {
    // The old tiles have to go before the list is replaced, as it is the only record of which
    // children are tiles.
    for (const auto& tile : tiles_) removeChild(*tile);
    tiles_ = std::move(tiles);
    // This can only shorten the list: of eight tiles the last two are dropped, while three stay
    // three.
    tiles_.resize(std::min(tiles_.size(), kSlotOffsets.size()));
    for (std::size_t slot = 0; slot < tiles_.size(); ++slot) {
        tiles_[slot]->setName("fodder_" + std::to_string(slot));
        addChild(tiles_[slot])->setPosition(tilePositionAround(kCenter + kSlotOffsets[slot]));
    }
}

void FodderRing::playFinish(Callback<> onFinished, double fadeInSeconds) {
    const auto effect = addChild(makeEffect());
    effect->setPosition(focus_);
    if (fadeInSeconds > 0) {
        effect->setAlpha(0);
        Tween::to(*effect, fadeInSeconds).alpha(1);
    }
    bubble(SoundEvent::PlaySfx, {kEffectSound, Manager::uiLibrary().getSound(kEffectSound)});

    // The slots are emptied before the callback runs, so that tiles it puts in are not wiped
    // afterwards.
    const Callback<> finish = owned([this, effect, onFinished] {
        setFodder({});
        removeChild(*effect);
        onFinished();
    });
    // The tile list is read when the delay is over, so a setFodder in the meantime changes what
    // flies.
    after(kFlyDelayMilliseconds, [this, finish] { flyIn(finish); });
}

void FodderRing::flyIn(const Callback<>& onArrived) {
    // Without tiles there is no tween to carry the callback, so it runs at once.
    if (tiles_.empty()) return onArrived();
    Tween flight;
    for (std::size_t slot = 0; slot < tiles_.size(); ++slot) {
        // Each pass overwrites the tween, which leaves that of the last slot. Its delay is the
        // longest, so its end is the end of the whole flight: with six tiles 0.5 + 0.2 = 0.7
        // seconds.
        flight = Tween::to(*tiles_[slot], kFlySeconds)
                     .position(tilePositionAround(focus_ + kLandingOffset))
                     .alpha(0)
                     .delay(kFlyStaggerSeconds * static_cast<double>(slot));
    }
    flight.onComplete(onArrived);
}

}  // namespace velmor::ui
