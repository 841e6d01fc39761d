/*
 * Centres a button and lays a rotating glow over it, which exists only while it is switched on.
 */
#include "velmor/ui/widget/EffectButton.h"

#include "component/ComponentFactory.h"
#include "velmor/ui/widget/RotationEffect.h"

namespace velmor::ui {
namespace {

constexpr double kGlowScale = 1.4;

}  // namespace

EffectButton::EffectButton(const Ref<GButton>& button, bool isShowEffect, double w, double h)
    : AnchorBox(w, h), button_(addChild(button, kCentered)) {
    setShowEffect(isShowEffect);
}

void EffectButton::setShowEffect(bool show) {
    // Whether glow_ is set is the state itself, so a repeated call neither stacks a second glow
    // nor removes a missing one.
    if (show == isShowEffect()) return;
    if (!show) return removeChild(*std::exchange(glow_, nullptr));

    const auto picture = getImage("honour_upgrade");
    picture->setScale(kGlowScale);
    glow_ = addChild(make<RotationEffect>(picture), kCentered);
    glow_->setName("glow");
    // The glow lies over the button and would otherwise take its touches.
    glow_->setTouchable(false);
}

}  // namespace velmor::ui
