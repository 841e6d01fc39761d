#pragma once

#include <string>

#include "core/Platform.h"
#include "platform/value/Value.h"

namespace velmor::model {

class ISharer;

/// One entry of the build's share method list.
class ShareObj {
public:
    std::string name;
    std::string sharerType;
    Ref<ISharer> sharer;
    std::string iconType;
    Value::List sharerArg;
};

}  // namespace velmor::model
