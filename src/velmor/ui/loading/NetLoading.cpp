#include "velmor/ui/loading/NetLoading.h"

#include "component/ComponentFactory.h"
#include "component/layout/HBox.h"
#include "core/Manager.h"
#include "core/resource/ILibrary.h"
#include "core/text/Langage.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Quad.h"

namespace velmor::ui {
namespace {

constexpr int kTextBusy = 3271;
constexpr Size kSize{140, 45};

Ref<DisplayObject> clearOverlay() {
    const auto overlay = make<Quad>(100, 100, 0);
    overlay->setAlpha(0);
    return overlay;
}

}  // namespace

NetLoading::NetLoading() : GPopup(kSize.width, kSize.height, {.overlayFactory = clearOverlay}) {}

void NetLoading::initialize() {
    addChild(getScale9Image("border_15", {12, 13, 2, 5}, kSize.width, kSize.height))->setAlpha(0.8);
    const auto row = addChild(make<HBox>(10, VAlign::Middle), kCentered);
    row->addChild(make<MovieClip>(Manager::uiLibrary().getLibrarys("loading_")));
    row->addChild(getLabel(tr(kTextBusy), "g_font1017_l"));
}

}  // namespace velmor::ui
