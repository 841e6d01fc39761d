#pragma once

#include <string>

namespace velmor {

/// The native paths of the two assets folders. Set once, at start-up.
struct FileDirectory {
    /// The copies that came with the app.
    static inline std::string ASSETS;
    /// The newer copies that the asset update has fetched, and the error log.
    static inline std::string STORAGE_ASSETS;
    /// Folders inside `ASSETS`.
    static inline std::string THEME, CONFIG, CARD, MAP, SKILL, BUFF, SKILL_SOUND, BUFF_ICON;

    /// Takes the folders from the current device.
    static void init();

    /// The file that holds the last uncaught error until the next start reports it.
    static std::string errorLog();
};

}  // namespace velmor
