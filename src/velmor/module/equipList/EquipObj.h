#pragma once

#include <unordered_map>

#include "velmor/module/card/CombatPropertyObj.h"
#include "velmor/module/equipList/ConfigEquipObj.h"

namespace velmor::model {

class ConfigEquipExpObj;

/// What a piece has at some experience.
struct EquipAttributes : Stats {
    Ref<ConfigEquipExpObj> expObj;
    int exp = 0;
    int level = 0;
    int totalExp = 0;
    int upgradeExp = 0;
};

/// An owned piece of equipment. `EquipList` makes and updates them.
class EquipObj : public Record {
public:
    using Levels = Rows<ConfigEquipExpObj>;  ///< Highest first.

    EquipObj(std::string id, Ref<ConfigEquipObj> definition, Ref<const Levels> levels);

    const std::string Id;
    Observable<int> Eid{*this, "Eid"};
    std::string Thumb_url;
    Observable<int> Position{*this, "Position"};  ///< The bag's cell, from 1.
    Observable<int> IsUse{*this, "IsUse"};        ///< A card wears it.
    Observable<int> IsLock{*this, "IsLock"};
    Ref<ConfigEquipObj> ConfigObj;

    /// These follow from `setExp`. The level begins at `TotalExp` and spans `UpgradeExp`.
    int Exp = 0;
    Observable<int> Level{*this, "Level"};
    int TotalExp = 0;
    int UpgradeExp = 0;
    Ref<ConfigEquipExpObj> ExpObj;
    int AwardExp = 0;  ///< What it gives as fodder.
    CombatPropertyObj CombatObj;

    /// Level and stats follow with the next `setExp`.
    void setConfigObj(Ref<ConfigEquipObj> definition);
    void setExp(int exp);
    /// Changes nothing. The level is not capped at the definition's `MaxLevel`.
    EquipAttributes getBasicAttributes(int exp) const;

private:
    Ref<const Levels> levels_;
};

using EquipObjList = std::vector<Ref<EquipObj>>;
using EquipDict = std::unordered_map<std::string, Ref<EquipObj>>;

}  // namespace velmor::model
