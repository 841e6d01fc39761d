#pragma once

#include <string>

#include "core/resource/LoadEvent.h"
#include "platform/event/EventDispatcher.h"
#include "platform/net/Http.h"

namespace velmor {

/// One HTTP load, which ends in `LOAD_COMPLETE` or `LOAD_ERROR`. It keeps itself alive until then.
class Loader : public platform::EventDispatcher, public std::enable_shared_from_this<Loader> {
public:
    void get(const std::string& url);
    void post(const std::string& url, const platform::http::Form& fields);

    const LoadProgress& progress() const { return progress_; }
    /// The body, once complete.
    const std::string& data() const { return data_; }

protected:
    /// Turns the body into the loader's content. An error thrown here fails the load.
    virtual void decode() {}

private:
    platform::http::Done whenDone();
    void onProgress(const platform::http::Progress& progress);
    void onDone(const platform::http::Response& response);
    bool accept(const platform::http::Response& response);

    LoadProgress progress_;
    std::string data_;
};

}  // namespace velmor
