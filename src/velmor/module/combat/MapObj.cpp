#include "velmor/module/combat/MapObj.h"

#include "velmor/GameConfig.h"

namespace velmor::model {

MapObj::MapObj(int combatId, int mapId) : id(combatId), mapID(mapId) {
    const std::string path = std::string(GameConfig::MAP_URL) + "/" + std::to_string(mapId);
    MAP_URL = {path + ".atf", path + ".xml"};
}

}  // namespace velmor::model
