#pragma once

#include <functional>

#include "component/GList.h"
#include "component/layout/VBox.h"
#include "velmor/module/equipList/EquipObj.h"

namespace velmor::model {
class RoleObj;
}

namespace velmor::ui {

struct BagCell;

/// The equipment bag: the pieces that no card wears, each in its cell, over the buttons that tidy and sell. Taps on the
/// pieces are left to its host.
class EquipList : public VBox {
public:
    using Ids = std::vector<std::string>;

    /// With the number of cells.
    static constexpr EventType<int> BUY_BAG{"equipBuyBag"};
    static constexpr EventType<> CLEAN_UP{"cleanUpEquipList"};
    /// A host's circle menu raises these three too.
    static constexpr EventType<Ids> SELL_EQUIP{"sellEquip"};
    static constexpr EventType<std::string> LOCK_EQUIP{"lockEquip"};
    static constexpr EventType<std::string> UNLOCK_EQUIP{"unLockEquip"};

    /// `pieces` may hold worn ones.
    EquipList(Ref<model::RoleObj> role, model::EquipObjList pieces, double w, double h);

    void updateEquipList(model::EquipObjList pieces);

private:
    void addCells(double w, double h);
    void addButtons();

    void placePieces();
    void updateLocks();
    void onPieceChange(Event& event, const PropertyChange& change);

    void onCellTap(const Ref<BagCell>& cell);
    /// Of every listed piece, worn or not: which of them it sells is the server's choice.
    Ids idsInList(const std::function<bool(const model::EquipObj&)>& matches) const;
    void sellJunk();
    void sellUnlocked();

    Ref<model::RoleObj> role_;
    model::EquipObjList pieces_;
    std::vector<Ref<BagCell>> cells_;
    Ref<GList<BagCell>> list_;
};

}  // namespace velmor::ui
