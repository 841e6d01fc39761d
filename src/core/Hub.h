#pragma once

#include <string_view>
#include <typeinfo>

#include "core/Platform.h"

namespace velmor {

/// Holds the hubs: the tables (screens, routes, pre-checks, reply handling...) to which each feature adds its rows.
/// The facade has the one instance, and the tables go with it.
class Hubs {
public:
    Hubs();
    Hubs(const Hubs&) = delete;
    ~Hubs();

    static Ref<void>& slot(const std::type_info& table);
};

/// The app's one table of that class, made empty on first use.
template <class Table>
Table& hub() {
    Ref<void>& slot = Hubs::slot(typeid(Table));
    if (!slot) slot = make<Table>();
    return *static_cast<Table*>(slot.get());
}

/// A hub keeps one row a name. A second row under a name in use is one copied from another feature, which would
/// otherwise take that feature's place without a word: `added` false throws, naming the hub and the name.
void requireNewRow(bool added, std::string_view hub, std::string_view name);

}  // namespace velmor
