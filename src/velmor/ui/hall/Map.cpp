/*
 * Places the hall's buildings on a draggable background and remembers how far it was scrolled. The
 * table below supplies each building's event, picture, place, caption and opening level. A new map
 * starts from the remembered offset, and each scroll updates it. Events on the stage can also lock
 * the map or centre it on an area.
 */
#include "velmor/ui/hall/Map.h"

#include "core/text/Langage.h"
#include "platform/display/Stage.h"
#include "velmor/Config.h"
#include "velmor/events/HallEvent.h"
#include "velmor/ui/hall/MapBuilding.h"

namespace velmor::ui {
namespace {

struct Site {
    EventType<> id;
    std::string_view image;
    Point position;  ///< The guide table points at the buildings in these coordinates.
    int label;
    std::string_view openLevelSetting{};
};

constexpr Site kSites[] = {
    {HallEvent::BARRIER, "hall_barrier", {573, 120}, 3255},
    {HallEvent::ARENA, "hall_arena", {347, 62}, 3182, "Arena_Level"},
    {HallEvent::TOWER, "hall_tower", {45, 225}, 3256, "Tower_Level"},
    {HallEvent::BATTLEGROUND, "hall_battleground", {1206, 117}, 5052, "War_Level"},
    {HallEvent::PANCRATIUM, "hall_pancratium", {347, 305}, 3183, "Abattoir_Level"},
    {HallEvent::AREA, "hall_area", {900, 128}, 3184, "Domain_Level"},
    {HallEvent::SMITHY, "hall_smithy", {1060, 320}, 3257, "Smithy_Level"},
    {HallEvent::ALTAR, "hall_altar", {766, 320}, 3612},
};

}  // namespace

Map::Map(const model::RoleObj& role) : DraggableMap("hall-background") {
    for (const Site& site : kSites) {
        // A site that names no setting gets 0, for which MapBuilding shows no opening marker.
        const int openLevel = site.openLevelSetting.empty() ? 0 : Config::getGameConfig(site.openLevelSetting);
        addChild(make<MapBuilding>(site.id, site.image, tr(site.label), role, openLevel))->setPosition(site.position);
    }
    setX(getX(mapX));
}

void Map::onAddedToStage() {
    // The stage can be reached only once the map is on it, so these listeners cannot be set up in
    // the constructor.
    DraggableMap::onAddedToStage();
    listen(*stage(), HallEvent::MAP_LOCK, &Map::setLocked);
    listen(*stage(), HallEvent::MAP_MOVE, &Map::centerOn);
}

void Map::scrollTo(double offset) {
    mapX = getX(offset);
    setX(mapX);
}

void Map::centerOn(const Rect& area) {
    // The map moves against the area's centre: on a screen 1000 wide, an area at 600 with a width
    // of 100 gives 500 - 650 = -150. scrollTo() passes this through getX() before it is used.
    scrollTo(Config::SWF_W / 2.0 - (area.x + area.width / 2));
}

}  // namespace velmor::ui
