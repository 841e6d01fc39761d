#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Colour.h"
#include "Source.h"

namespace pack {

struct Box {
    double x = 0, y = 0, width = 0, height = 0;
};

enum class Face { Title, Plain, Body };
enum class Blend { Over, Add, Screen, Multiply, Overlay, Atop, Mask, Erase };

struct Lettering {
    Face face = Face::Title;
    double size = 28;
    Colour colour;
    Colour edge;
    double stroke = 3;
    /// Where a line stands in the box: 0 left, 0.5 centre, 1 right.
    double align = .5;
};

/// A colour and how much of it: a share for a tint, pixels for an outline or a glow.
struct Wash {
    Colour colour;
    double amount = 0;
};

struct Effects {
    bool grey = false;
    bool shadow = false;
    double hue = 0;
    double blur = 0;
    std::optional<Wash> tint, outline, glow;

    bool any() const { return grey || shadow || hue != 0 || blur > 0 || tint || outline || glow; }
};

/// A layer with every expression worked out.
struct Layer {
    enum class Kind { Stack, Shape, Glyph, Text };

    Kind kind = Kind::Stack;
    /// The SVG document, the glyph or the words.
    std::string content;
    std::vector<Layer> children;
    Lettering lettering;

    Box box;
    double scaleX = 1, scaleY = 1, degrees = 0, alpha = 1;
    Blend blend = Blend::Over;
    Effects effects;
};

struct Picture {
    std::string name;
    Place place;
    int width = 0, height = 0;
    Layer root;
    /// Equal for pictures that look the same.
    std::string digest;
};

/// An atlas, or a folder of lone pictures.
struct Album {
    bool isAtlas = true;
    std::vector<Picture> pictures;
};

}  // namespace pack
