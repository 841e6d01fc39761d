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

/// The functions of a library loaded late, which `load` binds: on the thread that first asks for them, or ahead on a
/// thread of its own so that whoever asks later need not wait. `load` runs once; when it throws, each `get` throws
/// the same.
template <class Functions, Functions (*load)()>
class LateLibrary {
public:
    static const Functions& get() {
        // A copy of the functions, so that what is freed as the program ends may still call them.
        static const Functions loaded = loading(std::launch::deferred).get();
        return loaded;
    }

    static void loadAhead() { loading(std::launch::async); }

private:
    static std::shared_future<Functions> loading(std::launch policy) {
        static std::mutex guard;
        static std::shared_future<Functions> started;
        const std::scoped_lock lock(guard);
        if (!started.valid()) started = std::async(policy, load).share();
        return started;
    }
};

}  // namespace platform
