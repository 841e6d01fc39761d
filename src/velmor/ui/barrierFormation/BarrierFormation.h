#pragma once

#include "velmor/events/EnterType.h"
#include "velmor/ui/formation/EmbattlePopup.h"

namespace velmor::model {
class FormationObj;
class RoleObj;
}  // namespace velmor::model

namespace velmor::ui {

class Sudoku;

struct BarrierFormationArgs {
    Ref<model::FormationObj> formation;
    Ref<model::RoleObj> role;
    Ref<model::FriendObj> friendObj;  ///< Null when the player took no helper.
    int barrier_id = 0;
};

/// The last look at the team before a campaign fight, with the helper's captain on the grid.
class BarrierFormation : public EmbattlePopup {
public:
    BarrierFormation();

    void initData(const BarrierFormationArgs& args);

    /// The level, and the helper with the position that it had when the fight was asked for.
    const route::PkBarrier& fight() const { return fight_; }

private:
    void addPanels(HBox& row) override;
    Ref<model::CardObj> helperCard() const;
    void askFight();

    BarrierFormationArgs args_;
    route::PkBarrier fight_;
    Ref<Sudoku> grid_;
};

}  // namespace velmor::ui
