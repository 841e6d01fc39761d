/*
 * Plays the egg clip once and, at the burst frame, sends the reward tiles flying from the centre
 * into a grid. initialize starts the clip and listens to it; showRewards collects the tiles and
 * adds the button that closes the popup; flyOut animates one tile to the spot that placeOf gives.
 * The popup spans the whole SWF_W by SWF_H area, so kCenter is also its own centre.
 */
#include "velmor/ui/egg/EggAnimation.h"

#include "component/ButtonTheme.h"
#include "component/ComponentFactory.h"
#include "core/Manager.h"
#include "core/resource/ILibrary.h"
#include "core/text/Langage.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextureAtlas.h"
#include "platform/loop/Loop.h"
#include "platform/tween/Tween.h"
#include "velmor/Config.h"
#include "velmor/module/gift/GiftObj.h"
#include "velmor/ui/widget/BaseThumb.h"

namespace velmor::ui {
namespace {

constexpr int kTextOk = 3008;

constexpr Point kCenter{Config::SWF_W / 2, Config::SWF_H / 2};
constexpr Point kClipOffset{85, 0};
constexpr int kBurstFrame = 14;

constexpr int kTilesPerRow = 5;
constexpr double kTilePitch = 88;
constexpr double kFlySeconds = 0.3;
constexpr double kFlyStaggerSeconds = 0.1;

}  // namespace

EggAnimation::EggAnimation(std::vector<Ref<model::GiftObj>> gifts)
    : GPopup(Config::SWF_W, Config::SWF_H), gifts_(std::move(gifts)) {}

// Columns are centred on the widest row, and a last row that is not full starts at the left. With
// 10 tiles, left is 4 * 88 / 2 = 176 and top is 10 / 5 * 44 = 88, so index 7, in column 2 of row
// 1, lands at (0, 0).
Point EggAnimation::placeOf(int index, int count) {
    const double left = (std::min(count, kTilesPerRow) - 1) * kTilePitch / 2;
    const double top = toInt(static_cast<double>(count) / kTilesPerRow * (kTilePitch / 2));
    const int column = index % kTilesPerRow;
    const int row = index / kTilesPerRow;
    return {column * kTilePitch - left, row * kTilePitch - top};
}

void EggAnimation::initialize() {
    GPopup::initialize();
    const auto atlas = Manager::uiLibrary().getTextureAtlas(kAtlas);
    // Without the atlas the clip gets an empty frame list instead of a null dereference.
    const auto clip = addChild(make<MovieClip>(atlas ? atlas->getTextures("egg_") : std::vector<TexturePtr>{}));
    clip->setLoop(false);
    clip->centerPivot();
    clip->setPosition(kCenter + kClipOffset);
    listen(*clip, MovieClip::FRAME, [this](int frame) {
        if (frame == kBurstFrame) showRewards();
    });
    listen(*clip, MovieClip::COMPLETE, [this, &clip = *clip] {
        // The opposite case to the frame listener: a clip of 14 frames ends at frame 13, so the
        // burst frame never comes and the rewards are shown here instead.
        if (clip.numFrames() <= kBurstFrame) showRewards();  // or the popup could never be closed
        removeChild(clip);
    });
}

void EggAnimation::showRewards() {
    std::vector<Ref<BaseThumb>> tiles;
    for (const auto& gift : gifts_) {
        for (const auto& reward : gift->itemList) {
            // Rewards without a tile are skipped before counting, so the grid has no holes.
            if (auto tile = BaseThumb::createCountThumb(reward)) tiles.push_back(std::move(tile));
        }
    }
    const int count = static_cast<int>(tiles.size());
    for (int index = 0; const auto& tile : tiles) flyOut(tile, index++, count);
    addChild(getButton(tr(kTextOk), "yes_btn", owned(&GPopup::remove), ButtonTheme::buttonB),
             {.horizontalCenter = 0, .verticalCenter = 100});
}

void EggAnimation::flyOut(const Ref<DisplayObject>& tile, int index, int count) {
    addChild(tile);
    // With the pivot in the middle, the tile turns about its own centre, and that centre is what
    // placeOf positions.
    tile->setPivot(BaseThumb::kSize / 2, BaseThumb::kSize / 2);
    tile->setPosition(kCenter);
    // Keeps a tile unseen while it waits for its turn: the one at index 3 starts after 0.3 seconds
    // and arrives at 0.6.
    tile->setAlpha(0);
    tile->setRotation(Loop::current().random().between(30, 359));
    Tween::to(*tile, kFlySeconds)
        .position(kCenter + placeOf(index, count))
        .rotation(0)
        .alpha(1)
        .delay(kFlyStaggerSeconds * index);
}

}  // namespace velmor::ui
