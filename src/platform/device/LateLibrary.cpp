#include "platform/device/LateLibrary.h"

#include <dlfcn.h>

namespace platform {

/// Bound lazily, as the libraries linked at launch are: binding every function of a library and of all that it needs
/// at once would write to pages of each that are otherwise never touched. So, as for those, a library of another
/// version that lacks a function it needs fails when that function is first called, not here.
LibraryFile::LibraryFile(const char* name) : name_(name), handle_(dlopen(name, RTLD_LAZY | RTLD_LOCAL)) {
    if (!handle_) throw std::runtime_error("cannot load " + name_ + ": " + dlerror());
}

void* LibraryFile::address(const char* name) const {
    void* found = dlsym(handle_, name);
    if (!found) throw std::runtime_error(name_ + " lacks " + name);
    return found;
}

}  // namespace platform
