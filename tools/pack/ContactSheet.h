#pragma once

#include <vector>

#include "Image.h"
#include "Picture.h"

namespace pack {

class Typefaces;

/// The images in rows, each over its picture's name. Backgrounds are scaled down when they are not alone.
Image contactSheet(const std::vector<const Picture*>& pictures, const std::vector<Image>& images,
                   const Typefaces& typefaces);

}  // namespace pack
