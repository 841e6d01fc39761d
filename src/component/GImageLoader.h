#pragma once

#include "component/SingleUse.h"
#include "platform/controls/ImageLoader.h"

namespace velmor {

/// A picture as a control. A touch that begins on it bubbles `BUTTON_TRIGGER`.
class GImageLoader : public SingleUse<ImageLoader> {
public:
    /// A length of 0 follows the picture.
    explicit GImageLoader(double w = 0, double h = 0);

    /// A texture of the UI library by name, or an address: a text that holds "http://", "file://", ".png" or ".jpg". An
    /// empty one shows nothing.
    void setSource(std::string_view source);
};

}  // namespace velmor
