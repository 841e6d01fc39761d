#pragma once

#include <map>
#include <string>
#include <vector>

#include "Picture.h"
#include "Scope.h"

namespace pack {

class Typefaces;

/// A shape (SVG) or a stack of layers that pictures use by name.
struct Template {
    Place place;
    bool isShape = false;
    /// "WxH" for a shape with a size of its own.
    std::string ownSize;
    std::vector<Setting> parameters;
    std::string body;
};

using Templates = std::map<std::string, Template>;

/// Works the layers of one picture out from their source text.
class Composer {
public:
    /// `time` runs from 0 to 1 over the frames of an animation.
    Composer(const Templates& templates, const Scope& palette, const Typefaces& typefaces, double time)
        : templates_(templates), palette_(palette), typefaces_(typefaces), time_(time) {}

    /// `size` is "WxH" or "auto".
    Picture compose(const std::string& size, std::string_view layers, const Scope& scope);

private:
    class Arguments;

    std::vector<Layer> stack(std::string_view layers, const Box& box, const Scope& outer);
    Layer layer(const std::vector<std::string>& source, const Box& parent, const Scope& scope);
    void fillFromTemplate(Layer& layer, const Template& source, Arguments& arguments);
    Box letteringExtent(const std::vector<Layer>& layers) const;

    const Templates& templates_;
    const Scope& palette_;
    const Typefaces& typefaces_;
    double time_;
    int depth_ = 0;
    /// All that decides the picture's look, for its digest.
    std::string record_;
};

}  // namespace pack
