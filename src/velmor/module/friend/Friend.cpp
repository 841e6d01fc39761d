#include "velmor/module/friend/Friend.h"

#include "velmor/events/FriendEvent.h"

namespace velmor::model {

void Friend::reset(RoleFactory factory) {
    factory_ = std::move(factory);
    removeAll();
}

void Friend::removeAll() {
    friends_.clear();
    friendDict_.clear();
}

void Friend::initFriendList(const Value& friends, const Value& stamina) {
    removeAll();
    for (const auto& [rid, data] : friends.entries()) addFriend(parseInt(rid), data);
    updateStamina(stamina);
}

Ref<FriendObj> Friend::createFiend(int rid, const Value& data) const {
    if (auto listed = getFriendObj(rid)) return listed;
    const auto player = factory_.create<FriendObj>(rid);
    for (const auto& [key, value] : data.asMap()) factory_.apply(*player, key, value);
    return player;
}

Ref<FriendObj> Friend::addFriend(int rid, const Value& data) {
    if (friendDict_.contains(rid)) return nullptr;
    const Ref<FriendObj> added = createFiend(rid, data);
    added->isAddFriend = true;
    friendDict_[rid] = added;
    friends_.push_back(added);
    return added;
}

void Friend::removeFriend(int rid) {
    std::erase(friends_, getFriendObj(rid));
    friendDict_.erase(rid);
    send(FRIEND_UPDATE_DATA);
}

void Friend::updateStamina(const Value& stamina) {
    for (const auto& [rid, listed] : friendDict_) listed->GiveStamina = stamina[rid].asInt();
}

}  // namespace velmor::model
