/*
 * Builds the five layers as named children and empties them together. Each layer is added while
 * its member is initialised, so the order of the fields in the header is the stacking order;
 * moving a field changes what covers what.
 */
#include "velmor/GameLayer.h"

#include <fmt/format.h>

#include "component/BackRouteHolder.h"
#include "component/layout/AnchorBox.h"
#include "platform/controls/ScreenNavigator.h"
#include "platform/loop/Diagnostics.h"

namespace velmor {

template <class Layer>
Ref<Layer> GameLayer::addLayer(const char* name) {
    const auto layer = addChild(make<Layer>());
    layer->setName(name);
    return layer;
}

GameLayer::GameLayer()
    : gameLayer_(addLayer<AnchorBox>("gameLayer")),
      uiLayer_(addLayer<ScreenNavigator>("uiLayer")),
      middleLayer_(addLayer<Sprite>("middleLayer")),
      popupLayer_(addLayer<Sprite>("popupLayer")),
      topLayer_(addLayer<Sprite>("topLayer")) {}

void GameLayer::removeChildAll() {
    // Two passes: close data is cleared in all layers before anything is removed, because a view
    // that leaves early could still send its route. Only direct children are looked at.
    const Ref<DisplayObjectContainer> layers[] = {uiLayer_, gameLayer_, popupLayer_, topLayer_, middleLayer_};
    for (const auto& layer : layers) {
        for (const auto& child : layer->children()) {
            if (auto* view = dynamic_cast<BackRouteHolder*>(child.get())) view->setCloseData({});
        }
    }
    for (const auto& layer : layers) layer->removeChildren();
    trace(fmt::format("layers emptied, children left: {} {} {}", uiLayer_->numChildren(), gameLayer_->numChildren(),
                      popupLayer_->numChildren()));
}

}  // namespace velmor
