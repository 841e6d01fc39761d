#pragma once

#include "support/KitTest.h"
#include "velmor/GameLayer.h"
#include "velmor/module/role/RoleObj.h"

namespace velmor {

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
