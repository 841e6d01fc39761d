#pragma once

#include "support/KitTest.h"
#include "velmor/GameLayer.h"
#include "velmor/module/role/RoleObj.h"

namespace velmor {

/// The first visible object of that kind below `object`, depth first, that `matches`; null when none does.
template <class Kind, class Matches>
const Kind* findShown(const DisplayObject& object, const Matches& matches) {
    if (!object.isVisible()) return nullptr;
    if (const auto* kind = dynamic_cast<const Kind*>(&object); kind && matches(*kind)) return kind;
    if (const auto* container = dynamic_cast<const DisplayObjectContainer*>(&object)) {
        for (const auto& child : container->children()) {
            if (const Kind* found = findShown<Kind>(*child, matches)) return found;
        }
    }
    return nullptr;
}

/// A logged-in role on the game's own layers, with alerts and routes that work, and no server.
class OverlayTest : public KitTest {
protected:
    OverlayTest();

    /// Every text that shows, bottom to top.
    std::vector<std::string> texts() const;

    DesktopDevice installed{
        {.appFolder = sampleAssetsFolder() + "/..", .storageFolder = sampleAssetsFolder() + "/none"}};
    Ref<GameLayer> layers = stage->addChild(make<GameLayer>());
    Ref<model::RoleObj> role;
};

}  // namespace velmor
