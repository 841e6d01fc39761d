#pragma once

#include "velmor/module/ConfigTable.h"
#include "velmor/module/chat/ChatObj.h"

namespace velmor::model {

/// The latest lines of each channel, the newest first.
struct ChatVO {
    static constexpr std::size_t kMaxLines = 50;

    Rows<ChatObj> worldList;
    Rows<ChatObj> privateList;
    Rows<ChatObj> globalList;
};

}  // namespace velmor::model
