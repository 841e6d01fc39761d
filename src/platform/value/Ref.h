#pragma once

#include <memory>
#include <utility>

namespace platform {

/// A shared object, compared by identity: a record, a texture, a sound, a display object. May be null.
template <class T>
using Ref = std::shared_ptr<T>;

template <class T, class... Args>
Ref<T> make(Args&&... args) {
    return Ref<T>(new T(std::forward<Args>(args)...));
}

}  // namespace platform
