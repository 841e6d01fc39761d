#include "velmor/module/equipList/ConfigEquipObj.h"

namespace velmor::model {

Table<ConfigEquipObj> ConfigEquipObj::table() {
    using Row = ConfigEquipObj;
    return {"ConfigEquipObj",
            {{"BaseId", &Row::BaseId},
             {"Name", &Row::Name},
             {"Desc", &Row::Desc},
             {"ResourceId", &Row::ResourceId},
             {"Flags", &Row::Flags},
             {"Quality", &Row::Quality},
             {"Type", &Row::Type},
             {"MaxLevel", &Row::MaxLevel},
             {"Power", &Row::Power},
             {"Money", &Row::Money},
             {"MaxHP", &Row::MaxHP},
             {"PhysicalAttack", &Row::PhysicalAttack},
             {"SpellAttack", &Row::SpellAttack},
             {"PhysicalDefense", &Row::PhysicalDefense},
             {"SpellDefense", &Row::SpellDefense},
             {"Present", &Row::Present},
             {"Dodge", &Row::Dodge},
             {"Fatal", &Row::Fatal},
             {"Ductility", &Row::Ductility},
             {"Cure", &Row::Cure},
             {"GrowMaxHP", &Row::GrowMaxHP},
             {"GrowPhysicalAttack", &Row::GrowPhysicalAttack},
             {"GrowSpellAttack", &Row::GrowSpellAttack},
             {"GrowPhysicalDefense", &Row::GrowPhysicalDefense},
             {"GrowSpellDefense", &Row::GrowSpellDefense},
             {"GrowPresent", &Row::GrowPresent},
             {"GrowDodge", &Row::GrowDodge},
             {"GrowFatal", &Row::GrowFatal},
             {"GrowDuctility", &Row::GrowDuctility},
             {"GrowCure", &Row::GrowCure},
             {"IsEquipment", &Row::IsEquipment}}};
}

}  // namespace velmor::model
