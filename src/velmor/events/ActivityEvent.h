#pragma once

#include <vector>

#include "core/Platform.h"
#include "platform/mvc/Notification.h"
#include "velmor/module/net/Protocol_AMF.h"

namespace velmor {

namespace model {
class ActivityObj;
class WorldBossObj;
}  // namespace model

inline constexpr Topic<Ref<model::WorldBossObj>> WORLD_BOSS_INFO{Protocol_AMF::worldBossInfo};
/// With all the activities, whose tasks have been judged anew.
inline constexpr Topic<std::vector<Ref<model::ActivityObj>>> ACTIVITY_TASKS_INFO{Protocol_AMF::getExchangeInfo};

}  // namespace velmor
