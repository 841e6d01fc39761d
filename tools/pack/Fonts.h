#pragma once

#include <string>
#include <vector>

#include "Atlas.h"
#include "Scope.h"

namespace pack {

class Typefaces;

/// White letters with a dark edge, which a label tints to its colour.
class BitmapFont {
public:
    /// Holds printable ASCII and every other character of `sample`.
    BitmapFont(std::string name, Face face, double edge, const std::string& sample, const Typefaces& typefaces);

    std::string pageName() const { return name_ + "_0.png"; }
    std::string descriptor() const;
    Image page() const;

private:
    struct Letter {
        char32_t code;
        std::string text;
        Box ink;
        double advance;
    };

    double trace(cairo_t* context, const std::string& text) const;
    Atlas layout() const;

    std::string name_;
    Face face_;
    double edge_;
    const Typefaces& typefaces_;
    std::vector<Letter> letters_;
};

/// font.css: each line of the `.styles` files gives a left, a centred and a right style.
std::string styleSheet(const std::vector<SourceFile>& files, const Scope& palette);

}  // namespace pack
