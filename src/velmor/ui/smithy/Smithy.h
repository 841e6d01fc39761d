#pragma once

#include "velmor/ui/base/VelmorScreen.h"
#include "velmor/ui/equip/EquipList.h"
#include "velmor/ui/equip/PieceMenu.h"

namespace velmor::model {
class EquipmentrateObj;
}

namespace velmor::ui {

struct SmithyArgs {
    Ref<model::RoleObj> role;
    model::EquipObjList pieces;
    std::vector<Ref<model::EquipmentrateObj>> smiths;
};

/// The smithy: a row of smiths who make equipment, and the bag in which it lands.
class Smithy : public VelmorScreen {
public:
    static constexpr char kAtlas[] = "smithy";
    static constexpr char kBackgroundAtlas[] = "bg_4";

    /// Both with the smith's id.
    static constexpr EventType<int> CALL_NPC{"callNPC"};
    static constexpr EventType<int> MAKE_EQUIP{"makeEquip"};

    void initData(const SmithyArgs& args);
    void updateEquipList(const model::EquipObjList& pieces);

private:
    void initialize() override;
    void addTitle();
    void addSpeech();
    void addBag();
    void addSmiths();

    void onSmithTap(const Ref<model::EquipmentrateObj>& smith);
    PieceMenu::Entries menuFor(const Ref<model::EquipObj>& piece);

    SmithyArgs args_;
    Ref<EquipList> bag_;
    Ref<GList<model::EquipmentrateObj>> smiths_;
};

}  // namespace velmor::ui
