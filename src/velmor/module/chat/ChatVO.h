#pragma once

#include "velmor/module/ConfigTable.h"
#include "velmor/module/chat/ChatObj.h"

namespace velmor::model {

/// The latest lines of each channel, the newest first.
struct ChatVO {
    static constexpr std::size_t kMaxLines = 50;
    /// The longest line that a player may send, in 16-bit units. A line that comes in longer is cut to it.
    static constexpr std::size_t kMaxLineLength = 59;

    Rows<ChatObj> worldList;
    Rows<ChatObj> privateList;
    Rows<ChatObj> globalList;
};

}  // namespace velmor::model
