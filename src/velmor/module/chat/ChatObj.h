#pragma once

#include <string>

#include "core/Platform.h"
#include "platform/event/Observable.h"

namespace velmor::model {

class RoleObj;

/// One chat line.
class ChatObj : public Record {
public:
    static constexpr int CHAT_WORLD_TYPE = 1;
    static constexpr int CHAT_PRIVATE_TYPE = 2;
    static constexpr int CHAT_GLOBAL_TYPE = 3;
    static constexpr int SYSTEM_WORLD_TYPE = 4;
    static constexpr int NOTICE_TYPE = 5;  ///< Only scrolls by; no channel lists it.
    static constexpr int SYSTEM_GLOBAL_TYPE = 6;

    int type = 0;
    std::string content;
    Ref<RoleObj> roleObj;  ///< The sender, whose `Captain` may be null.
};

}  // namespace velmor::model
