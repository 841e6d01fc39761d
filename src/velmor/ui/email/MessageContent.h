#pragma once

#include "component/GList.h"
#include "velmor/module/email/MessageObj.h"

namespace velmor::ui {

/// The message tab: the server's notices in the order received. Those of fights can be replayed.
class MessageContent : public GList<model::MessageObj> {
public:
    MessageContent(const Items& rows, Size size);
};

}  // namespace velmor::ui
