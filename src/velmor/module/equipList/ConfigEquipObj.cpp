#include "velmor/module/equipList/ConfigEquipObj.h"

namespace velmor::model {

Table<ConfigEquipObj> ConfigEquipObj::table() {
    using Row = ConfigEquipObj;
    return {"ConfigEquipObj", joinColumns<Row>({{{"BaseId", &Row::BaseId},
                                                 {"Name", &Row::Name},
                                                 {"Desc", &Row::Desc},
                                                 {"ResourceId", &Row::ResourceId},
                                                 {"Flags", &Row::Flags},
                                                 {"Quality", &Row::Quality},
                                                 {"Type", &Row::Type},
                                                 {"MaxLevel", &Row::MaxLevel},
                                                 {"Power", &Row::Power},
                                                 {"Money", &Row::Money}},
                                                statColumns<Row>(),
                                                growthColumns<Row>(),
                                                {{"IsEquipment", &Row::IsEquipment}}})};
}

}  // namespace velmor::model
