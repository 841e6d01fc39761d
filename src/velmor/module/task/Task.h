#pragma once

#include "platform/value/Value.h"
#include "velmor/module/VelmorProxy.h"
#include "velmor/module/task/TaskData.h"

namespace velmor::model {

class RoleObj;

/// The quests. An id that the table lacks changes nothing and gives null.
class Task : public VelmorProxy {
public:
    static constexpr std::string_view NAME = "task";

    void reset(std::string_view table, const Definitions& definitions);
    void removeAll() override;

    /// `quests` maps list numbers to maps of quest id to progress. Of a chain, only the first link is listed.
    void initTask(const Value& quests, const Ref<RoleObj>& player);
    Ref<TaskObj> addTaskObj(int id, int progress);
    /// The quest has been claimed; the next link of its chain takes its place.
    void removeTaskObj(int id);
    Ref<TaskObj> updateTaskObj(int id, int progress);

    const Ref<TaskData>& taskData() const { return data_; }
    const auto& taskList() const { return data_->taskList; }
    const Dict<TaskObj>& taskDict() const { return data_->taskDict; }

private:
    void countClaimable();
    /// What the login said of that quest under that list number, or 0.
    int loginProgressOf(int list, int id) const;

    Ref<TaskData> data_ = make<TaskData>();
    Definitions definitions_;
    Ref<RoleObj> player_;
    /// The login's quest data, by list number and quest id: the progress of the links that open later.
    std::map<int, std::map<int, int>> loginProgress_;
};

}  // namespace velmor::model
