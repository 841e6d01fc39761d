#pragma once

#include "core/Platform.h"
#include "platform/mvc/Proxy.h"

namespace velmor::model {

/// A model. Each names itself with `static constexpr std::string_view NAME`, and takes the tables and lookups that it
/// needs in a `reset` of its own.
class IModule : public Proxy {
public:
    /// Forgets the account and the role, at logout. What was read from the tables stays.
    virtual void removeAll() {}
};

}  // namespace velmor::model
