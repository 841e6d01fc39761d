#pragma once

#include "Image.h"
#include "Picture.h"

namespace pack {

class Typefaces;

/// Draws pictures. Safe to use from several threads.
class Painter {
public:
    explicit Painter(const Typefaces& typefaces) : typefaces_(typefaces) {}

    Image paint(const Picture& picture) const;

private:
    void drawLayer(cairo_t* context, const Layer& layer) const;
    void drawApart(cairo_t* context, const Layer& layer) const;
    void drawContent(cairo_t* context, const Layer& layer) const;
    void drawText(cairo_t* context, const Layer& layer) const;

    const Typefaces& typefaces_;
};

void setColour(cairo_t* context, const Colour& colour);
/// Draws the image as large as fits the box, in its middle.
void drawFitted(cairo_t* context, const Image& image, const Box& box);

}  // namespace pack
