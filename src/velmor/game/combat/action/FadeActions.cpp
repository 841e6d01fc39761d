/*
 * Changes a fighter's opacity by ticks when it enters and by tweens when it dies or returns. Death
 * and resurrection do their work in the constructor and inherit a step that ends at the first
 * tick. They fade three layers instead of the whole fighter, which would take the tombstone on
 * `top` with it.
 */
#include "velmor/game/combat/action/FadeActions.h"

#include "core/Manager.h"
#include "core/resource/ILibrary.h"
#include "platform/tween/Tween.h"
#include "velmor/game/combat/BattlefieldEvent.h"
#include "velmor/game/combat/buff/BuffView.h"
#include "velmor/module/card/CardObj.h"

namespace velmor::game {
namespace {

constexpr double kAlphaPerTick = 0.2;
constexpr double kFadeSeconds = 0.5;
constexpr char kTombstone[] = "tombstone";

void fadeLivingLayers(CombatCard& fighter, double alpha) {
    Tween::to(fighter.ui(), kFadeSeconds).alpha(alpha);
    Tween::to(fighter.card(), kFadeSeconds).alpha(alpha);
    Tween::to(fighter.buffView(), kFadeSeconds).alpha(alpha);
}

void raiseTombstone(GSprite& layer) {
    // Index 0 puts it beneath the layer's other children.
    const auto tombstone = layer.addChildAt(make<Image>(Manager::uiLibrary().getLibrary(kTombstone)), 0);
    tombstone->setName(kTombstone);
    tombstone->centerPivot();
    tombstone->setAlpha(0);
    Tween::to(*tombstone, kFadeSeconds).alpha(1);
}

}  // namespace

I1::I1(CombatCard& fighter) : BaseAction(fighter) {
    fighter.setAlpha(0);
}

void I1::step() {
    fighter().setAlpha(fighter().alpha() + kAlphaPerTick);
    // Five double additions of 0.2 from 0 give exactly 1. Another step size needs checking, since
    // ten of 0.1 stop just short.
    if (fighter().alpha() == 1) finish();
}

DieAction::DieAction(CombatCard& fighter) : BaseAction(fighter) {
    fighter.bubble(CARD_DIE, {fighter.position(), fighter.cardObj()->Id});
    // The lookup by name keeps a second death from stacking another tombstone.
    if (!fighter.top().childByName(kTombstone)) raiseTombstone(fighter.top());
    fadeLivingLayers(fighter, 0);
}

ResurrectionAction::ResurrectionAction(CombatCard& fighter) : BaseAction(fighter) {
    if (const auto tombstone = fighter.top().childByName(kTombstone)) tombstone->removeFromParent(true);
    fadeLivingLayers(fighter, 1);
}

}  // namespace velmor::game
