#pragma once

#include <unordered_map>

#include "platform/value/Ref.h"
#include "velmor/module/card/CombatPropertyObj.h"
#include "velmor/module/equipList/ConfigEquipObj.h"

namespace velmor::model {

struct ConfigEquipExpObj;

/// What a piece has at some experience.
struct EquipAttributes : Stats {
    platform::Ref<ConfigEquipExpObj> expObj;
    int exp = 0;
    int level = 0;
    int totalExp = 0;
    int upgradeExp = 0;
};

/// An owned piece of equipment. `EquipList` makes and updates them.
class EquipObj : public platform::Record {
public:
    using Levels = std::vector<platform::Ref<ConfigEquipExpObj>>;  ///< Highest first.

    EquipObj(std::string id, platform::Ref<ConfigEquipObj> definition, platform::Ref<const Levels> levels);

    const std::string Id;
    platform::Observable<int> Eid{*this, "Eid"};
    std::string Thumb_url;
    platform::Observable<int> Position{*this, "Position"};  ///< The bag's cell, from 1.
    platform::Observable<int> IsUse{*this, "IsUse"};        ///< A card wears it.
    platform::Observable<int> IsLock{*this, "IsLock"};
    platform::Ref<ConfigEquipObj> ConfigObj;

    /// These follow from `setExp`. The level begins at `TotalExp` and spans `UpgradeExp`.
    int Exp = 0;
    platform::Observable<int> Level{*this, "Level"};
    int TotalExp = 0;
    int UpgradeExp = 0;
    platform::Ref<ConfigEquipExpObj> ExpObj;
    int AwardExp = 0;  ///< What it gives as fodder.
    CombatPropertyObj CombatObj;

    void setExp(int exp);
    /// Changes nothing. The level is not capped at the definition's `MaxLevel`.
    EquipAttributes getBasicAttributes(int exp) const;

private:
    platform::Ref<const Levels> levels_;
};

using EquipObjList = std::vector<platform::Ref<EquipObj>>;
using EquipDict = std::unordered_map<std::string, platform::Ref<EquipObj>>;

}  // namespace velmor::model
