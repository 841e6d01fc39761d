#pragma once

#include "component/GButton.h"
#include "component/layout/AnchorBox.h"

namespace velmor::ui {

/// A button with a turning glow over it that can be switched on and off.
class EffectButton : public AnchorBox {
public:
    EffectButton(const Ref<GButton>& button, bool isShowEffect, double w = 0, double h = 0);

    bool isShowEffect() const { return glow_ != nullptr; }
    void setShowEffect(bool show);
    GButton& btn() const { return *button_; }

private:
    Ref<GButton> button_;
    Ref<DisplayObject> glow_;
};

}  // namespace velmor::ui
