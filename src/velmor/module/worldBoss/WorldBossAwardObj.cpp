#include "velmor/module/worldBoss/WorldBossAwardObj.h"

namespace velmor::model {

Table<WorldBossAwardObj> WorldBossAwardObj::table() {
    using Row = WorldBossAwardObj;
    return {"WorldBossAwardObj", {{"BaseId", &Row::BaseId}, {"Item", &Row::Item}, {"Card", &Row::Card}}};
}

}  // namespace velmor::model
