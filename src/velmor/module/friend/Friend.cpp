/*
 * Keeps the friends in the order they were added, next to an index by role id that shares the same
 * records. A full load empties both, adds entry by entry and then sets the waiting gifts. Making a
 * record and listing it are separate steps, so players outside the list can be shown through the
 * same type.
 */
#include "velmor/module/friend/Friend.h"

#include <unordered_map>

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
    // Ids already listed are skipped when adding, so without this the old records would survive
    // with their old data.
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
    // The list goes first, because its record is found through the index. An unknown id removes
    // nothing, yet the event is still sent.
    std::erase(friends_, getFriendObj(rid));
    friendDict_.erase(rid);
    send(FRIEND_UPDATE_DATA);
}

void Friend::updateStamina(const Value& stamina) {
    // Indexed once, as the server can send thousands of friends; the first entry of a key is the one read.
    std::unordered_map<std::string, const Value*> byRid;
    // `byRid` holds pointers into this map, so it must live until the loop below is done.
    const Value::Map entries = stamina.entries();
    for (const auto& [rid, given] : entries) byRid.try_emplace(rid, &given);
    for (const auto& [rid, listed] : friendDict_) {
        const auto found = byRid.find(std::to_string(rid));
        // A friend without an entry drops to 0, so each call replaces the whole gift state.
        listed->GiveStamina = found == byRid.end() ? 0 : found->second->asInt();
    }
}

}  // namespace velmor::model
