#pragma once

#include "velmor/command/VelmorCommand.h"
#include "velmor/events/CommandEvent.h"

namespace velmor {

/// The order of the hand-out. A model may be given what the steps before it have read.
enum class ConfigStep {
    staticData,
    hooks,
    language,
    skill,
    item,
    buffSkill,
    equipList,
    card,
    barrier,
    tower,
    user,
    role,
    gift,
    mall,
    vip,
    friend_,
    combat,
    task,
    email,
    chat,
    backpack,
    worldBoss,
    activityList,
    gameTimer,
    pay,
    music,
};

/// The hub of the steps by which the tables become models.
class ConfigHandOut {
public:
    using Step = void (*)(const ConfigTables&);

    void add(ConfigStep when, Step step) { steps_.emplace(when, step); }
    /// A data fault leaves this call, and the later steps do not run.
    void run(const ConfigTables& tables) const;

private:
    std::multimap<ConfigStep, Step> steps_;
};

class InitConfigCommand : public VelmorCommand {
public:
    void execute(const ConfigTables& tables);
};

}  // namespace velmor
