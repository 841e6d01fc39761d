#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "core/Platform.h"

namespace velmor {

/// The id of a shared object, with the contract that it is read as.
template <class Contract>
struct ManagerId {
    std::string_view name;
};

/// The registry of the long-lived service objects. The facade fills it at start-up and empties it when it goes.
class Factory {
public:
    static Factory& getInstance();

    /// Replaces what the id held; `list` keeps both.
    template <class Contract>
    Contract& createObj(ManagerId<Contract> id, std::type_identity_t<Ref<Contract>> object) {
        dictByid_[id.name] = object;
        list_.push_back(object);
        return *object;
    }
    /// Null when nothing is stored under the id.
    template <class Contract>
    Contract* getObj(ManagerId<Contract> id) const {
        return static_cast<Contract*>(find(id.name));
    }
    /// Also takes the object's first registration out of `list`.
    template <class Contract>
    void removeObj(ManagerId<Contract> id) {
        removeFromList(id.name);
    }
    /// Every object stored, in the order of storing: registrations, not live ids.
    const std::vector<Ref<void>>& list() const { return list_; }
    void clear();

private:
    void* find(std::string_view id) const;
    void removeFromList(std::string_view id);

    std::map<std::string_view, Ref<void>> dictByid_;
    std::vector<Ref<void>> list_;
};

}  // namespace velmor
