/*
 * Sends one HTTP request and turns its outcome into load events. Both request kinds end in onDone,
 * which has accept store and decode the body, then dispatches either LOAD_ERROR or LOAD_INIT
 * followed by LOAD_COMPLETE. Only a GET reports progress on the way.
 */
#include "core/resource/Loader.h"

#include <exception>

#include "platform/loop/Diagnostics.h"

namespace velmor {

namespace http = platform::http;

void Loader::get(const std::string& url) {
    http::get(url, whenDone(), owned(&Loader::onProgress));
}

void Loader::post(const std::string& url, const http::Form& fields) {
    http::postForm(url, fields, whenDone());
}

http::Done Loader::whenDone() {
    // The captured pointer keeps the loader alive until the response, so a shared_ptr must already
    // own the loader when a request starts.
    return owned([self = shared_from_this()](const http::Response& response) { self->onDone(response); });
}

void Loader::onProgress(const http::Progress& progress) {
    progress_ = {static_cast<double>(progress.bytesLoaded), static_cast<double>(progress.bytesTotal)};
    dispatch(LoadEvent::LOAD_PROCESS, progress_);
}

void Loader::onDone(const http::Response& response) {
    if (!accept(response)) return dispatch(LoadEvent::LOAD_ERROR);
    progress_.loadedBytes = progress_.totalBytes = static_cast<double>(data_.size());
    dispatch(LoadEvent::LOAD_INIT, this);
    dispatch(LoadEvent::LOAD_COMPLETE);
}

bool Loader::accept(const http::Response& response) {
    if (!response.ok()) {
        platform::trace(response.error);
        return false;
    }
    // Stored before decode, whose overrides read it through data().
    data_ = response.body;
    try {
        decode();
        return true;
    } catch (const std::exception& error) {
        platform::trace(error.what());
        return false;
    }
}

}  // namespace velmor
