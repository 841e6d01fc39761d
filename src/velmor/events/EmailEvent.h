/*
 * Declares two topics, one for the mailbox and one for the message log, each named by the protocol
 * method it belongs to.
 */
#pragma once

#include <vector>

#include "core/Platform.h"
#include "platform/mvc/Notification.h"
#include "velmor/module/net/Protocol_AMF.h"

namespace velmor {

namespace model {
class EmailVO;
class MessageObj;
}  // namespace model

inline constexpr Topic<Ref<model::EmailVO>> EMAIL_LIST{Protocol_AMF::getEmailList};

using MessageList = std::vector<Ref<model::MessageObj>>;
inline constexpr Topic<MessageList> MESSAGE_LIST{Protocol_AMF::logsList};

}  // namespace velmor
