#pragma once

#include <map>

#include "platform/value/Value.h"
#include "velmor/command/VelmorCommand.h"

namespace velmor {

namespace model {
class RoleObj;
}

/// The order in which the models get the player record. The user model comes first, as it adds the day counters.
enum class PlayerStep { user, vip, formation, mall, barrier, gameTimer, sdk, pay };

/// The hub of those who work with the player record.
class PlayerHandOver {
public:
    using Step = void (*)(const Ref<model::RoleObj>&);

    void add(PlayerStep when, Step step) { steps_.emplace(when, step); }
    /// The usual step: the model's `setPlayerRoleObj`.
    template <class Model>
    void add(PlayerStep when) {
        add(when, [](const Ref<model::RoleObj>& player) { Notifier::proxy<Model>().setPlayerRoleObj(player); });
    }
    void run(const Ref<model::RoleObj>& player) const;

private:
    std::multimap<PlayerStep, Step> steps_;
};

/// Makes the player record from the reply of the role login, and hands it over.
class InitRoleInfoCommand : public VelmorCommand {
public:
    void execute(const Value& reply);
};

}  // namespace velmor
