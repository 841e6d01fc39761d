#pragma once

#include "velmor/module/pvp/PvpState.h"
#include "velmor/ui/pvp/PvpScreen.h"

namespace velmor::ui {

class BattlegroundInfoItem;
class OpponentSlot;

struct BattlegroundArgs {
    Ref<model::RoleObj> role;
    model::BattlegroundState state;
};

/// The daily war of the camps: five opponents to fight, and a queue of others to swap in.
class Battleground : public PvpScreen {
public:
    /// With the role id, the level id and the card's index.
    static constexpr EventType<int> PVP{"pvp"};
    static constexpr EventType<int> PVE{"pve"};
    static constexpr EventType<int> CHANGE_PLAYER{"changePlayer"};

    void initData(const BattlegroundArgs& args);
    /// Completes a swap: the first of the queue takes that card.
    void updatePlayer(int index);

private:
    void addOpponents(const std::vector<Ref<model::Opponent>>& opponents);
    void addReserve();
    void drawReserve();
    void challenge(int index);
    void offerSwap(int index);
    void offerOneMore();

    Ref<model::RoleObj> role_;
    std::vector<Ref<OpponentSlot>> slots_;
    std::vector<Ref<model::Opponent>> queue_;
    Ref<BattlegroundInfoItem> reserve_;
};

}  // namespace velmor::ui
