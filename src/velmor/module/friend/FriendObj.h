#pragma once

#include "velmor/module/role/RoleObj.h"

namespace velmor::model {

/// Another player, as the friend features and the other-player popup show one.
class FriendObj : public RoleObj {
public:
    using RoleObj::RoleObj;

    bool isAddFriend = false;                           ///< Is in the friend list.
    Observable<int> GiveStamina{*this, "GiveStamina"};  ///< Not 0 while a gift of theirs waits to be taken.
};

}  // namespace velmor::model
