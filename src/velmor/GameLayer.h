#pragma once

#include "core/Platform.h"
#include "platform/display/Sprite.h"

namespace platform {
class ScreenNavigator;
}

namespace velmor {

/// The root of all that the player sees: five layers, bottom to top.
class GameLayer : public Sprite {
public:
    GameLayer();

    const Ref<DisplayObjectContainer>& gameLayer() const { return gameLayer_; }
    /// The full screens, the login background and the main loading view.
    const Ref<ScreenNavigator>& uiLayer() const { return uiLayer_; }
    const Ref<Sprite>& middleLayer() const { return middleLayer_; }
    /// Every popup and alert.
    const Ref<Sprite>& popupLayer() const { return popupLayer_; }
    /// The overlays: floating gains, the tutorial, the card reveal.
    const Ref<Sprite>& topLayer() const { return topLayer_; }

    /// Empties every layer. No view sends its back route.
    void removeChildAll();

private:
    template <class Layer>
    Ref<Layer> addLayer(const char* name);

    Ref<DisplayObjectContainer> gameLayer_;
    Ref<ScreenNavigator> uiLayer_;
    Ref<Sprite> middleLayer_;
    Ref<Sprite> popupLayer_;
    Ref<Sprite> topLayer_;
};

}  // namespace velmor
