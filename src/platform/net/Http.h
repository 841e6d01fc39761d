#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/event/Callback.h"

/// HTTP and HTTPS that never block a frame. Transfers run side by side and share one cookie jar, which lives as long
/// as the loop. Each one ends early, unheard, when it is cancelled or the owner of its `done` callback ends. Where the
/// transfer library cannot be loaded, every transfer fails.
namespace platform::http {

struct Response {
    int status = 0;  ///< 0 when no answer came.
    std::string body;
    std::string error;  ///< Why the transfer failed; a status outside 200 to 299 is a failure too.

    bool ok() const { return error.empty(); }
};

struct Progress {
    std::int64_t bytesLoaded = 0;
    std::int64_t bytesTotal = 0;  ///< 0 when the server does not tell.
};

using Done = Callback<const Response&>;
using Form = std::vector<std::pair<std::string, std::string>>;

/// As the body of a form, or the query of an address.
std::string encodeForm(const Form& fields);

/// `progress` is heard at most once a frame, when more of the body has arrived.
Subscription get(const std::string& url, Done done, Callback<const Progress&> progress = {});
Subscription post(const std::string& url, std::string_view contentType, std::string_view body, Done done);
Subscription postForm(const std::string& url, const Form& fields, Done done);

/// Begins to load, on another thread, the library that transfers need, which is otherwise loaded by the first one.
void loadAhead();

}  // namespace platform::http
