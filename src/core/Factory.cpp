/*
 * Keeps the shared objects twice, by id for lookup and in storing order for walking, so an object
 * whose id was taken over stays alive in the list.
 */
#include "core/Factory.h"

#include <algorithm>

namespace velmor {

Factory& Factory::getInstance() {
    static Factory instance;
    return instance;
}

void Factory::clear() {
    std::exchange(dictByid_, {});
    // Objects that only the registry held die here, when both members are already empty, so a
    // destructor that looks up an id finds null.
    std::exchange(list_, {});
}

void Factory::removeFromList(std::string_view id) {
    const auto stored = dictByid_.find(id);
    if (stored == dictByid_.end()) return;
    // This runs before the map entry is erased, because the search reads the object from that
    // entry.
    if (const auto first = std::ranges::find(list_, stored->second); first != list_.end()) list_.erase(first);
    dictByid_.erase(stored);
}

void* Factory::find(std::string_view id) const {
    const auto found = dictByid_.find(id);
    return found == dictByid_.end() ? nullptr : found->second.get();
}

}  // namespace velmor
