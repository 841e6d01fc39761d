/*
 * Ties the columns of the item table to the members that they fill.
 */
#include "velmor/module/item/ConfigItemObj.h"

namespace velmor::model {

Table<ConfigItemObj> ConfigItemObj::table() {
    using Row = ConfigItemObj;
    // `SynthesisData` arrives as plain text, and `Item` splits it only when all rows exist,
    // because its result may be a later row. The picture's address and the synthesis members have
    // no column and are derived there too.
    return {"ConfigItemObj",
            {{"BaseId", &Row::BaseId},
             {"IconPack", &Row::IconPack},
             {"IconName", &Row::IconName},
             {"Name", &Row::Name},
             {"Type", &Row::Type},
             {"TypeTips", &Row::TypeTips},
             {"Desc", &Row::Desc},
             {"LevelLimit", &Row::LevelLimit},
             {"JobLimit", &Row::JobLimit},
             {"Bind", &Row::Bind},
             {"OverlapCount", &Row::OverlapCount},
             {"Quality", &Row::Quality},
             {"SynthesisData", &Row::SynthesisData},
             {"SellPrice", &Row::SellPrice},
             {"Obtain", &Row::Obtain},
             {"BroadCast", &Row::BroadCast},
             {"EquipID", &Row::EquipID},
             {"UseTime", &Row::UseTime}}};
}

}  // namespace velmor::model
