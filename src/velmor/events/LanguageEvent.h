#pragma once

#include <string>

#include "core/Platform.h"
#include "platform/mvc/Notification.h"

namespace velmor {

struct LanguageFiles {
    std::string language;  ///< The text of "language.dat".
    std::string cssObj;    ///< The text of "font.css"; empty keeps the font styles as they are.
};

inline constexpr Topic<LanguageFiles> INIT_LANGUAGE{"InitLanguageCommand"};

}  // namespace velmor
