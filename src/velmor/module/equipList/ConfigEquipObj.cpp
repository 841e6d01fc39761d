/*
 * Ties the column names of the equipment table to the members that they fill: the class's own,
 * then those shared through `StatColumns`, then `IsEquipment`. `IsBuy` has no column here, so
 * loading a row leaves it false.
 */
#include "velmor/module/equipList/ConfigEquipObj.h"

namespace velmor::model {

Table<ConfigEquipObj> ConfigEquipObj::table() {
    using Row = ConfigEquipObj;
    const std::vector<Column<Row>> definition{
        {"BaseId", &Row::BaseId}, {"Name", &Row::Name},       {"Desc", &Row::Desc}, {"ResourceId", &Row::ResourceId},
        {"Flags", &Row::Flags},   {"Quality", &Row::Quality}, {"Type", &Row::Type}, {"MaxLevel", &Row::MaxLevel},
        {"Power", &Row::Power},   {"Money", &Row::Money},
    };
    const std::vector<Column<Row>> kind{{"IsEquipment", &Row::IsEquipment}};
    return {"ConfigEquipObj", joinColumns<Row>({definition, statColumns<Row>(), growthColumns<Row>(), kind})};
}

}  // namespace velmor::model
