#pragma once

#include "velmor/module/formation/FormationObj.h"
#include "velmor/ui/formation/EmbattlePopup.h"

namespace velmor::model {
class RoleObj;
}

namespace velmor::ui {

class BaseThumb;
class SeletctUpgradeCard;
class Sudoku;

struct FormationArgs {
    Ref<model::FormationObj> formation;
    Ref<model::RoleObj> role;
    model::CardObjList cards;  ///< All that may join the team.
};

/// Where the player chooses who fights, where each stands and who leads. The grid holds the only copy of the choices
/// until the popup is closed.
class Formation : public EmbattlePopup {
public:
    /// With the card's Id.
    static constexpr EventType<std::string> SET_CAPTAIN{"setCaptain"};

    Formation();

    void initData(const FormationArgs& args);
    /// A swap that the server has made elsewhere. The grid holds the player's own choices, so it stays as it is.
    void adjustFormation(int /*oldPosition*/, int /*newPosition*/) {}
    /// Hands in the positions, changed or not.
    void remove() override;

private:
    void addPanels(HBox& row) override;
    void showCardMenu(const Ref<BaseThumb>& tile);

    FormationArgs args_;
    Ref<Sudoku> grid_;
    Ref<SeletctUpgradeCard> picker_;
};

}  // namespace velmor::ui
