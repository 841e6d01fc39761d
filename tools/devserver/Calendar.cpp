/*
 * Reads the first and last part as hours and minutes: "12:30" gives (12 * 60 + 30) * 60 = 45000.
 */
#include "devserver/Calendar.h"

#include "platform/value/Number.h"
#include "platform/value/Text.h"

namespace devserver {

int secondsOf(std::string_view clockText) {
    const auto parts = platform::split(clockText, ":");
    return (platform::parseInt(parts.front()) * 60 + platform::parseInt(parts.back())) * 60;
}

}  // namespace devserver
