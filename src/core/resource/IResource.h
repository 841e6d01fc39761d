#pragma once

#include <string>

#include "platform/event/EventDispatcher.h"
#include "platform/value/Ref.h"

namespace platform {
class Bitmap;
}

namespace velmor {

/// A source of pictures by name.
class IResource : public platform::EventDispatcher {
public:
    /// The picture if it is at hand; otherwise null, and `callback` hears when it has come.
    virtual platform::Ref<platform::Bitmap> getSource(const std::string& name, platform::Callback<> callback = {}) = 0;
};

}  // namespace velmor
