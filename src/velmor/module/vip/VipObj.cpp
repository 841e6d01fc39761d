/*
 * Ties the column names of the VIP table to the fields of a row, so that the generic table reader
 * can fill them.
 */
#include "velmor/module/vip/VipObj.h"

namespace velmor::model {

Table<VipObj> VipObj::table() {
    using Row = VipObj;
    // Gift objects and the next level are not columns; VIP::reset links them once the rows are
    // read, using the ids in DayGift, FreeGift and BaseId.
    return {"VipObj",
            {{"BaseId", &Row::BaseId},
             {"PayNum", &Row::PayNum},
             {"StaminaNum", &Row::StaminaNum},
             {"TreeNum", &Row::TreeNum},
             {"TowerNum", &Row::TowerNum},
             {"CaptainNum", &Row::CaptainNum},
             {"WageAddition", &Row::WageAddition},
             {"FriendNum", &Row::FriendNum},
             {"FriendStaminaNum", &Row::FriendStaminaNum},
             {"MakeNum", &Row::MakeNum},
             {"ArenaNoCd", &Row::ArenaNoCd},
             {"ArenaAddition", &Row::ArenaAddition},
             {"DomainAddition", &Row::DomainAddition},
             {"Speed", &Row::Speed},
             {"DayGift", &Row::DayGift},
             {"Desc", &Row::Desc},
             {"FreeGift", &Row::FreeGift}}};
}

}  // namespace velmor::model
