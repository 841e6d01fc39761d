/*
 * Shows a picture from either a texture name or an address and reports a touch as a button
 * trigger.
 */
#include "component/GImageLoader.h"

#include "component/ComponentEvent.h"
#include "core/Manager.h"
#include "core/resource/ILibrary.h"
#include "platform/display/Touch.h"

namespace velmor {
namespace {

// A marker counts anywhere in the text, and case matters: "icons/a.png" is an address, "icon_help"
// a texture name.
bool isAddress(std::string_view source) {
    for (const char* marker : {"http://", "file://", ".png", ".jpg"}) {
        if (source.find(marker) != std::string_view::npos) return true;
    }
    return false;
}

}  // namespace

GImageLoader::GImageLoader(double w, double h) {
    setSizeIfGiven(w, h);
    listen(*this, TOUCH, [this](const Touch& touch) {
        if (touch.phase == TouchPhase::Began) bubble(BUTTON_TRIGGER);
    });
}

void GImageLoader::setSource(std::string_view source) {
    if (isAddress(source)) {
        load(std::string(source));
    } else {
        // An empty source clears the picture without asking the library for a texture.
        setTexture(source.empty() ? nullptr : Manager::uiLibrary().getLibrary(source));
    }
}

}  // namespace velmor
