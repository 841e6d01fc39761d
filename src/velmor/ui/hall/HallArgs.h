/*
 * Bundles the records that the hall hands out to its panels, so that one argument serves them all;
 * forward declarations are enough for the record types because the struct holds them only through
 * Ref.
 */
#pragma once

#include <vector>

#include "core/Platform.h"

namespace velmor::model {
class ActivityObj;
class EmailVO;
class EveryDayAcListObj;
class ItemObj;
class RoleObj;
class StaticObj;
class TaskData;
class TaskObj;
class TimingAwardObj;
}  // namespace velmor::model

namespace velmor::ui {

struct HallArgs {
    Ref<model::RoleObj> role;
    Ref<model::EmailVO> emailVO;
    Ref<model::TaskData> taskData;
    Ref<model::StaticObj> staticObj;
    std::vector<Ref<model::TimingAwardObj>> timedAwards;
    std::vector<Ref<model::EveryDayAcListObj>> timedEvents;
    Ref<model::ItemObj> luckyHammer;
    std::vector<Ref<model::TaskObj>> sevenDayQuests;
    std::vector<Ref<model::ActivityObj>> runningActivities;
};

}  // namespace velmor::ui
