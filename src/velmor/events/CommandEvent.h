#pragma once

#include <map>
#include <string>

#include "core/Platform.h"
#include "platform/mvc/Notification.h"

/// The notifications that run the shell's commands. A feature's own stand in its `XEvent.h` here.
namespace velmor {

/// The text of every table, by its file's name without ".dat".
struct ConfigTables {
    std::map<std::string, std::string, std::less<>> config;

    /// Throws for a table that is not there.
    const std::string& operator[](std::string_view name) const;
};

enum class GameProcess { activate, deactivate };

struct ShareRequest {
    std::string text;
    std::string img_path;
};

inline constexpr Topic<ConfigTables> INIT_CONFIG{"InitConfigCommand"};
/// With the name of the mediator that has gone.
inline constexpr Topic<std::string> MEDIATOR_REMOVE{"MediatorRemoveCommand"};
inline constexpr Topic<GameProcess> GAME_PROCESS{"GameProcessCommand"};
inline constexpr Topic<> REMOVE_ALL_DATA{"RemoveAllDataCommand"};
inline constexpr Topic<> RESTART_GAME{"RestartGameCommand"};
inline constexpr Topic<> EXIT_GAME{"ExitGameCommand"};
/// With the address of the new version.
inline constexpr Topic<std::string> UPDATE_GAME{"UpdateGameCommand"};
inline constexpr Topic<> SHOW_ANNOUNCEMENT{"ShowAnnouncementCommand"};
inline constexpr Topic<ShareRequest> SHARE{"ShareCommand"};

}  // namespace velmor
