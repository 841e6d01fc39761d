/*
 * Binds seven columns of a shop row to members by column name; Mall fills in the other members
 * after the row is read.
 */
#include "velmor/module/mall/MallObj.h"

namespace velmor::model {

Table<MallObj> MallObj::table() {
    using Row = MallObj;
    return {"MallObj",
            {{"BaseId", &Row::BaseId},
             {"ObjId", &Row::ObjId},
             {"Type", &Row::Type},
             {"Num", &Row::Num},
             {"BadgeId", &Row::BadgeId},
             {"BadgeNum", &Row::BadgeNum},
             {"LevelLimit", &Row::LevelLimit}}};
}

}  // namespace velmor::model
