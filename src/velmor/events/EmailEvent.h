#pragma once

#include "core/Platform.h"
#include "platform/mvc/Notification.h"
#include "velmor/module/net/Protocol_AMF.h"

namespace velmor {

namespace model {
class EmailVO;
}

inline constexpr Topic<Ref<model::EmailVO>> EMAIL_LIST{Protocol_AMF::getEmailList};

}  // namespace velmor
