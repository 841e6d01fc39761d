#pragma once

#include <string>
#include <string_view>

#include "platform/event/Event.h"

namespace platform {

/// Something that the code asked for and the assets lack.
struct Missing {
    std::string kind;  ///< "texture", "text", "font style", "glyph" or "sound".
    std::string name;
};

/// The platform keeps no stack of the calls that led to an exception, so none is told.
struct UncaughtError {
    std::string name;  ///< The exception's class.
    std::string message;
    int id = 0;  ///< The error code of a system error; 0 for any other.
};

/// Both are raised on the loop.
inline constexpr EventType<Missing> MISSING{"missing"};
inline constexpr EventType<UncaughtError> UNCAUGHT_ERROR{"uncaughtError"};

/// The caller carries on without the thing; a journey fails on it.
void reportMissing(std::string_view kind, std::string_view name);

/// A line for developers, on standard error when tracing is on. Never pass it a secret.
void trace(std::string_view line);
void setTracing(bool on);

}  // namespace platform
