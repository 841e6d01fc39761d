#pragma once

#include "velmor/module/pvp/PvpState.h"
#include "velmor/ui/pvp/PvpScreen.h"

namespace velmor::ui {

class PancratiumInfo;
class PancratiumItem;

struct PancratiumArgs {
    Ref<model::RoleObj> role;
    model::PancratiumState state;
};

/// The three honour rooms, of which the player may hold one for a while.
class Pancratium : public PvpScreen {
public:
    /// With the room, from 1.
    static constexpr EventType<int> PANCRATIUM_COMBAT{"pancratiumCombat"};
    static constexpr EventType<> EXIT_ABATTOIR{"exitAbattoir"};

    void initData(const PancratiumArgs& args);
    void updateHonour(const model::HonourUpdate& left);
    void exitPancratium(const model::PancratiumState& state);

private:
    void addRooms(const model::PancratiumState& state);
    void occupy(int room);

    Ref<model::RoleObj> role_;
    Ref<PancratiumInfo> info_;
    Ref<PancratiumItem> heldRoom_;
};

}  // namespace velmor::ui
