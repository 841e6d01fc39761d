#pragma once

#include "velmor/ui/base/VelmorCircleMenu.h"

namespace velmor::ui {

/// Opens a circle menu in `host`, centred on a tile that lies anywhere inside it.
inline void openTileMenu(DisplayObjectContainer& host, const DisplayObject& tile,
                         const std::vector<CircleMenuItem>& entries) {
    const Rect area = tile.boundsIn(&host);
    host.addChild(make<VelmorCircleMenu>(entries, Point{area.x + area.width / 2, area.y + area.height / 2}));
}

}  // namespace velmor::ui
