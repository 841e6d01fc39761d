#pragma once

#include <string>

#include "core/Platform.h"
#include "platform/mvc/Notification.h"

/// The notifications that the whole app sends to the shell's views. A feature's own stand in its `XEvent.h` here.
namespace velmor {

struct UpdateProgress {
    int filesDone = 0;
    int filesTotal = 0;
    double bytesLoaded = 0;  ///< Of the current file; not-a-number before its download has begun.
    double bytesTotal = 0;
    std::string path;
};

inline constexpr Topic<> MAIN_LOADING_SHOW_VIEW{"MAIN_LOADING_SHOW_VIEW"};
inline constexpr Topic<UpdateProgress> MAIN_LOADING_PROESS_VIEW{"MAIN_LOADING_PROESS_VIEW"};
inline constexpr Topic<> MAIN_LOADING_REMOVE_VIEW{"MAIN_LOADING_REMOVE_VIEW"};

/// The busy popup is counted: each show adds one, each remove takes one, never below zero.
inline constexpr Topic<> NET_LOADING_SHOW_VIEW{"NET_LOADING_SHOW_VIEW"};
inline constexpr Topic<> NET_LOADING_REMOVE_VIEW{"NET_LOADING_REMOVE_VIEW"};

/// Floats a stamina gain, or a loss when negative.
inline constexpr Topic<int> ROLE_UPDATE_STAMINA{"ROLE_UPDATE_STAMINA"};
/// The other gains of the role, which nothing sends: the role's fields redraw whatever shows them.
inline constexpr Topic<int> ROLE_UPDATE_MONEY{"ROLE_UPDATE_MONEY"};
inline constexpr Topic<int> ROLE_UPDATE_GOLD{"ROLE_UPDATE_GOLD"};
inline constexpr Topic<int> ROLE_UPDATE_EXP{"ROLE_UPDATE_EXP"};
inline constexpr Topic<int> ROLE_UPDATE_HONOUR{"ROLE_UPDATE_HONOUR"};
inline constexpr Topic<bool> GUIDE_VISIBLE{"GUIDE_VISIBLE"};
/// True when the first alert that waits for an answer opens, false when the last one has gone.
inline constexpr Topic<bool> ALERT_OPEN{"ALERT_OPEN"};

}  // namespace velmor
