#pragma once

#include "velmor/command/VelmorCommand.h"
#include "velmor/events/CombatEvent.h"

namespace velmor {

namespace model {
class CardObj;
}

/// Sets a wave up from its reply: the record, the fighters and the drops. The first wave opens the combat screen.
class EnterCombatCommand : public VelmorCommand {
protected:
    void enterWave(const Value& reply);

private:
    void readBoxes(const Value& box);
    void seatFighters(const Value& reply);
    void takeHelper(const Ref<model::CardObj>& fighter, const Value& reply);
    DropsMap readDrops(const Value& reward);
    void openScreen();
};

/// Loads the pictures and skill effects that the wave needs before it is set up.
class MEnterCombatCommand : public EnterCombatCommand {
public:
    void execute(const Value& reply);
};

}  // namespace velmor
