#include "core/Factory.h"

namespace velmor {

Factory& Factory::getInstance() {
    static Factory instance;
    return instance;
}

void Factory::clear() {
    std::exchange(dictByid_, {});
}

void* Factory::find(std::string_view id) const {
    const auto found = dictByid_.find(id);
    return found == dictByid_.end() ? nullptr : found->second.get();
}

}  // namespace velmor
