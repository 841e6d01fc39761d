/*
 * Ties each column name of the gift table to the member that it fills, so that the shared table
 * loader can build the rows.
 */
#include "velmor/module/gift/GiftObj.h"

namespace velmor::model {

Table<GiftObj> GiftObj::table() {
    using Row = GiftObj;
    // `itemList` has no column, as `Gift` derives it once a row is filled; the mall's own fields
    // have none either. `Item1` to `Item5` stay raw text until then.
    return {"GiftObj", {{"BaseId", &Row::BaseId},     {"Type", &Row::Type},
                        {"Name", &Row::Name},         {"Desc", &Row::Desc},
                        {"Money", &Row::Money},       {"Gold", &Row::Gold},
                        {"Stamina", &Row::Stamina},   {"Exp", &Row::Exp},
                        {"Honour", &Row::Honour},     {"Item1", &Row::Item1},
                        {"Item2", &Row::Item2},       {"Item3", &Row::Item3},
                        {"Item4", &Row::Item4},       {"Item5", &Row::Item5},
                        {"Buy", &Row::Buy},           {"SaleLv", &Row::SaleLv},
                        {"Num", &Row::Num},           {"Icon", &Row::Icon},
                        {"OldPrize", &Row::OldPrize}, {"GiftQuality", &Row::GiftQuality}}};
}

}  // namespace velmor::model
