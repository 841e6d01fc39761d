#pragma once

#include <string>
#include <vector>

#include "core/Platform.h"
#include "platform/event/Observable.h"

namespace velmor::model {

/// Where a fight takes place, and how far its record has been played.
class MapObj : public Record {
public:
    MapObj(int combatId, int mapId);

    int id;  ///< The combat id.
    int mapID;
    std::vector<std::string> MAP_URL;                     ///< The atlas's picture and its description.
    Observable<int> record_index{*this, "record_index"};  ///< The round, from 0.
};

}  // namespace velmor::model
