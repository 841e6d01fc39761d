#pragma once

#include <future>
#include <mutex>
#include <stdexcept>
#include <string>

namespace platform {

/// A shared library that the program loads when it first needs it rather than at launch, and keeps to the end.
class LibraryFile {
public:
    /// Throws `std::runtime_error` when the library cannot be loaded.
    explicit LibraryFile(const char* name);

    /// Throws `std::runtime_error` when the library lacks the function.
    template <class Function>
    void bind(Function& function, const char* name) const {
        function = reinterpret_cast<Function>(address(name));
    }

private:
    void* address(const char* name) const;

    std::string name_;
    void* handle_;
};

/// The functions of a library loaded late, bound on the thread that first asks for them, or ahead on a thread of
/// their own so that whoever asks later need not wait. `load` may throw; each `get` then throws the same.
template <class Functions>
class LateLibrary {
public:
    explicit LateLibrary(Functions (*load)()) : load_(load) {}

    const Functions& get() { return loading(std::launch::deferred).get(); }
    void loadAhead() { loading(std::launch::async); }

private:
    const std::shared_future<Functions>& loading(std::launch policy) {
        const std::scoped_lock lock(guard_);
        if (!loaded_.valid()) loaded_ = std::async(policy, load_).share();
        return loaded_;
    }

    Functions (*load_)();
    std::mutex guard_;
    std::shared_future<Functions> loaded_;
};

}  // namespace platform
