#pragma once

#include "component/GImageLoader.h"

namespace velmor::model {
class RoleObj;
}

namespace velmor::ui {

/// The picture of a role's honour rank; empty for a rank without one.
class HonourICON : public GImageLoader {
public:
    using GImageLoader::GImageLoader;

    void setRoleObj(const model::RoleObj& role);
};

}  // namespace velmor::ui
