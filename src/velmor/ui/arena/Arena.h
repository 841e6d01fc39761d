#pragma once

#include "velmor/module/pvp/PvpState.h"
#include "velmor/ui/pvp/PvpScreen.h"

namespace velmor::ui {

class ArenaInfo;

struct ArenaArgs {
    Ref<model::RoleObj> role;
    model::ArenaState state;
};

/// The ladder: six challengers, or the player alone once at the top.
class Arena : public PvpScreen {
public:
    /// With the challenger's role id.
    static constexpr EventType<int> ARENA_COMBAT{"arenaCombat"};

    void initData(const ArenaArgs& args);

private:
    void addChampion();
    void addChallengers(const model::ArenaState& state);
    void challenge(int rid);
    void offerOneMore();

    Ref<model::RoleObj> role_;
    Ref<ArenaInfo> info_;
};

}  // namespace velmor::ui
