#pragma once

#include "velmor/command/VelmorCommand.h"
#include "velmor/events/CombatEvent.h"

namespace velmor {

/// Sets a fight up and starts the animation clock.
class InitCombatCommand : public VelmorCommand {
public:
    void execute(const CombatSetup& setup);
};

class StartCombatCommand : public VelmorCommand {
public:
    void execute(const CombatStage& stage);
};

/// Asks for the next wave while the team walks on. When none comes, the fight ends.
class NextCombatCommand : public VelmorCommand {
public:
    void execute();
};

/// Steps to the next speed.
class SetCombatSpeedCommand : public VelmorCommand {
public:
    void execute();
};

/// Flips whether waves follow each other without a pause.
class AdjustCombatTeamCommand : public VelmorCommand {
public:
    void execute();
};

/// The server has agreed to a swap of seats, or to a revival.
class AdjustCombatCardCommand : public VelmorCommand {
public:
    void execute(const Value& reply);
};

class ResurrectionCombatCardCommand : public VelmorCommand {
public:
    void execute(const Value& reply);
};

/// A box's prize comes with the fight's own reply, so there is nothing to do when the server confirms it.
class CombatRewardCommand : public VelmorCommand {
public:
    void execute() {}
};

}  // namespace velmor
