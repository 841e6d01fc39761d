/*
 * Builds the paths of a map's two files, `.atf` and `.xml`, from its map id.
 */
#include "velmor/module/combat/MapObj.h"

#include <fmt/format.h>

#include "velmor/GameConfig.h"

namespace velmor::model {

MapObj::MapObj(int combatId, int mapId) : id(combatId), mapID(mapId) {
    const std::string path = fmt::format("{}/{}", GameConfig::MAP_URL, mapId);
    MAP_URL = {path + ".atf", path + ".xml"};
}

}  // namespace velmor::model
