#pragma once

#include "Image.h"
#include "Picture.h"

namespace pack {

/// How far the effects spread beyond what was drawn, in pixels.
double reach(const Effects& effects);

void applyEffects(Image& image, const Effects& effects);

}  // namespace pack
