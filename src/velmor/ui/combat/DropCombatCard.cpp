/*
 * Lets a chest hop to one side, waits a second and then raises a tile for each drop, one after the
 * other. tilesShown_ first spaces the tiles out and then counts those still to vanish, so the last
 * one takes the chest with it.
 */
#include "velmor/ui/combat/DropCombatCard.h"

#include "component/ComponentFactory.h"
#include "platform/loop/Loop.h"
#include "platform/tween/Tween.h"
#include "velmor/ui/combat/CombatParts.h"
#include "velmor/ui/widget/Thumb.h"

namespace velmor::ui {
namespace {

constexpr double kHopHeight = 30;
constexpr double kOpeningDelay = 1000;
constexpr double kTileInterval = 0.5;
constexpr double kTileRise = 30;

}  // namespace

void DropCombatCard::onAddedToStage() {
    GSprite::onAddedToStage();
    setTouchable(false);
    const auto chest = addChild(getImage("treasure"));
    chest->centerPivot();
    chest->setScale(0.5);
    hop();
}

void DropCombatCard::hop() {
    Random& random = Loop::current().random();
    const int side = random.next() < 0.5 ? -1 : 1;
    const double landingX = x() + side * random.between(15, 29);
    Tween::to(*this, 0.5).curve({landingX, y() - kHopHeight}, {landingX, y() + kHopHeight}).onComplete(owned([this] {
        after(kOpeningDelay, &DropCombatCard::showDrops);
    }));
}

void DropCombatCard::showDrops() {
    for (const model::CountItem& drop : drops_) {
        // The counter is read before it grows, so the delays run 0, 0.5 and 1 s, and a drop
        // without a tile uses up none.
        if (const auto tile = getSpoilTile(drop)) raiseTile(*addChild(tile), kTileInterval * tilesShown_++);
    }
    // Without tiles no vanish would ever run, so the chest has to be removed here.
    if (tilesShown_ == 0) removeFromParent(true);
}

void DropCombatCard::raiseTile(DisplayObject& tile, double delay) {
    tile.setPivot(Thumb::kSize / 2, Thumb::kSize / 2);
    tile.setAlpha(0);
    const auto vanish = [this, &tile] {
        tile.removeFromParent(true);
        if (--tilesShown_ == 0) removeFromParent(true);
    };
    const auto fadeOut = [this, &tile, vanish] {
        // The tile has risen to -30 by now; it rests for a second and fades on its way to -60.
        Tween::to(tile, 0.8).delay(1).alpha(0).y(-2 * kTileRise).onComplete(owned(vanish));
    };
    Tween::to(tile, 1).delay(delay).alpha(1).y(-kTileRise).onComplete(owned(fadeOut));
}

}  // namespace velmor::ui
