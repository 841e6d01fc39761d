#pragma once

#include "velmor/ui/base/ScenePopup.h"
#include "velmor/ui/equip/EquipList.h"
#include "velmor/ui/equip/PieceMenu.h"

namespace velmor::model {
class CardObj;
}

namespace velmor::ui {

struct EquipArgs {
    Ref<model::RoleObj> role;
    Ref<model::CardObj> card;
    model::EquipObjList pieces;
};

struct CardPiece {
    std::string cardId;
    std::string equipId;
    int position = 0;  ///< The cell for a piece that is taken off; 0 leaves it to the server.
};

/// The equip screen: a card with what it wears, beside the equipment bag.
class Equip : public ScenePopup {
public:
    static constexpr EventType<CardPiece> ADD_EQUIP{"addEquip"};
    static constexpr EventType<CardPiece> DEL_EQUIP{"delEquip"};
    static constexpr EventType<CardPiece> UPGRADE_EQUIP{"upgradeEquip"};

    Equip() : ScenePopup(952, 560) {}

    void initData(const EquipArgs& args);
    void updateEquipList(const model::EquipObjList& pieces);

private:
    void initContent() override;
    PieceMenu::Entries menuFor(const Ref<model::EquipObj>& piece);

    EquipArgs args_;
    Ref<EquipList> bag_;
};

}  // namespace velmor::ui
