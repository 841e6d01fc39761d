#pragma once

#include "velmor/module/IModule.h"
#include "velmor/module/friend/FriendObj.h"
#include "velmor/module/role/RoleFactory.h"

namespace velmor::model {

/// The friend list as the server last sent it. The maps that it takes are keyed by role id.
class Friend : public IModule {
public:
    static constexpr std::string_view NAME = "Friend";

    void reset(RoleFactory factory);
    void removeAll() override;

    void initFriendList(const Value& friends, const Value& stamina);
    const Rows<FriendObj>& getFriendList() const { return friends_; }
    /// Null for one who is not in the list.
    Ref<FriendObj> getFriendObj(int rid) const { return lookUp(friendDict_, rid); }

    /// The list's own record for a friend; for anybody else a new one made from `data`, which is not listed.
    Ref<FriendObj> createFiend(int rid, const Value& data) const;
    /// Null, and no change, for one who is listed already.
    Ref<FriendObj> addFriend(int rid, const Value& data);
    void removeFriend(int rid);

    /// `stamina` names every gift that still waits.
    void updateStamina(const Value& stamina);

private:
    RoleFactory factory_;
    Rows<FriendObj> friends_;
    Dict<FriendObj> friendDict_;
};

}  // namespace velmor::model
