#pragma once

namespace platform {

class Bitmap;
struct DrawList;

/// Draws a list onto a bitmap on the processor, taking the nearest texel. It serves the small pictures that are read
/// back, which would stall the GPU and could not be made without a window.
void rasterize(const DrawList& list, Bitmap& target);

}  // namespace platform
