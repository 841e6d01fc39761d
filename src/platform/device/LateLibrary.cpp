#include "platform/device/LateLibrary.h"

#include <SDL.h>

namespace platform {

LibraryFile::LibraryFile(const char* name) : name_(name), handle_(SDL_LoadObject(name)) {
    if (!handle_) throw std::runtime_error("cannot load " + name_ + ": " + SDL_GetError());
}

void* LibraryFile::address(const char* name) const {
    void* found = SDL_LoadFunction(handle_, name);
    if (!found) throw std::runtime_error(name_ + " lacks " + name);
    return found;
}

}  // namespace platform
