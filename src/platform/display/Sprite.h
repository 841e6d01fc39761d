#pragma once

#include "platform/display/DisplayObjectContainer.h"

namespace platform {

/// The plain container.
class Sprite : public DisplayObjectContainer {
public:
    /// The children show only as far as `mask` is opaque. It is placed in this sprite's space and is not a child.
    const Ref<DisplayObject>& mask() const { return mask_; }
    void setMask(Ref<DisplayObject> mask) { mask_ = std::move(mask); }

    void render(Painter& painter) override;

private:
    Ref<DisplayObject> mask_;
};

}  // namespace platform
