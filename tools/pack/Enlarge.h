#pragma once

#include "Image.h"

namespace pack {

/// A flat-coloured picture at `factor` times its size, with edges as sharp as they were.
Image enlarged(const Image& image, int factor);

}  // namespace pack
