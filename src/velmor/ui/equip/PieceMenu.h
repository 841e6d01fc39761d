#pragma once

#include <functional>

#include "velmor/ui/base/VelmorCircleMenu.h"

namespace velmor::model {
class EquipObj;
}

/// The circle menu of a piece, as the hosts of the equipment bag offer it. Each entry's event bubbles from the host.
namespace velmor::ui::PieceMenu {

using Entries = std::vector<CircleMenuItem>;

/// From now on a tap on any piece's tile in `host` opens a menu in place of the detail popup.
void install(DisplayObjectContainer& host, std::function<Entries(const Ref<model::EquipObj>&)> entriesFor);

CircleMenuItem details(DisplayObject& host, const Ref<model::EquipObj>& piece);
CircleMenuItem sell(DisplayObject& host, const model::EquipObj& piece);
/// Unlocks a piece that is locked.
CircleMenuItem lock(DisplayObject& host, const model::EquipObj& piece);

}  // namespace velmor::ui::PieceMenu
