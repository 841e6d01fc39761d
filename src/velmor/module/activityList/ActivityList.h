#pragma once

#include "velmor/module/VelmorProxy.h"
#include "velmor/module/activityList/ActivityObj.h"

namespace velmor::model {

class CardObj;
class EquipObj;
class ItemObj;

/// The operators' activities of this platform. The operations that return a list return all of them.
class ActivityList : public VelmorProxy {
public:
    static constexpr std::string_view NAME = "ActivityList";

    struct Lookups {
        Definitions definitions;
        const Dict<GiftObj>* gifts = nullptr;
        // What the player could hand in, by definition id.
        std::function<Rows<CardObj>(int)> getSameCardList;
        std::function<Ref<ItemObj>(int)> getItemObj;
        std::function<Rows<EquipObj>(int)> getSameEquipList;
    };

    void reset(std::string_view table, Lookups lookups);
    void removeAll() override { activities_.clear(); }

    const Rows<ActivityObj>& getActivityList() const { return activities_; }
    /// Those that are running.
    Rows<ActivityObj> getActivateActivityList() const;
    void checkTime(double serverTime);

    /// Builds the entries of every activity anew.
    const Rows<ActivityObj>& initActivity();
    /// Counts the player's goods again.
    const Rows<ActivityObj>& updateCollectActivity();
    /// `claimed` maps entry indexes to 1. Both arguments apply to the tasks of every activity.
    const Rows<ActivityObj>& updateTaskActivity(const Value& attributes, const Value& claimed);
    void finishTaskActivity(int activityId, int index);

private:
    void buildExchanges(ActivityObj& activity) const;
    void buildTasks(ActivityObj& activity) const;
    void count(ActivityCollectObj& goods) const;

    Lookups lookups_;
    Rows<ActivityObj> activities_;
};

}  // namespace velmor::model
