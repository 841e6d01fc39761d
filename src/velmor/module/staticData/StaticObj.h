#pragma once

#include <string>

#include "core/Platform.h"
#include "platform/event/Observable.h"
#include "platform/value/Value.h"

namespace velmor::model {

/// Flags that login, hall and friends share. They last for the whole run.
class StaticObj : public Record {
public:
    /// The tutorial is running, which holds back the level-up popup and the timed events' alerts.
    static inline bool ISING = false;

    Observable<int> applyFriendCount{*this, "applyFriendCount"};  ///< Friend requests that wait for an answer.
    Observable<int> newMassageCount{*this, "newMassageCount"};    ///< Unread messages.
    bool isShowNotice = false;  ///< The announcement has changed since it was last shown.
    Value friend_;              ///< The friends by role id, as the helper list gave them.

    Value::List testUser;      ///< Account ids.
    Value::List maintainUser;  ///< Account ids that may log in during maintenance.
    int serverState = 0;       ///< Not 0 during maintenance.
    std::string serverMessage;
    bool isLoadAssets = false;  ///< The asset update has run.
};

}  // namespace velmor::model
