#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/Stage.h"
#include "platform/loop/Random.h"

namespace drive {

using platform::DisplayObject;
using platform::Point;
using platform::Rect;

/// Whether `text` is `pattern`, in which a `*` stands for any characters.
bool matchesPattern(std::string_view text, std::string_view pattern);
/// Whether `text` holds `part` without a number being cut: "150 gold" holds "150" but not "15".
bool holdsText(std::string_view text, std::string_view part);

/// Without its namespaces.
const std::string& className(const DisplayObject& object);

/// The stage as a player sees it at this moment. What it gives out is good until the next frame.
class Scene {
public:
    using Objects = std::vector<DisplayObject*>;

    /// `screen` is the part of the stage that the window shows.
    Scene(platform::Stage& stage, const Rect& screen) : stage_(stage), screen_(screen) {}

    /// The visible objects that a target such as `list/row[2]/"Buy"` means, in reading order. Where some matches can be
    /// touched and others are covered, only the former count.
    Objects find(std::string_view target) const;
    /// A point at which a touch reaches the object, as near to its middle as there is one.
    std::optional<Point> touchPoint(DisplayObject& object) const;
    /// The objects that listen for touches and would hear one at a random place in them, with that place.
    std::vector<std::pair<DisplayObject*, Point>> touchables(platform::Random& random) const;
    /// The texts that can be seen in the object.
    std::vector<std::string> texts(DisplayObject& root) const;

    /// Does all of drawing that comes before the GPU.
    void paint() const;

    /// Every object, one to a line, with its class, name, picture, text and bounds.
    std::string tree(DisplayObject& root) const;
    /// The names and texts that are not covered, for the report of a failure.
    std::string summary() const;

private:
    Objects findBelow(const Objects& roots, std::string_view segment) const;
    Objects visibleIn(DisplayObject& root) const;
    /// The part of its bounds that neither a clip nor the screen's edge cuts off.
    Rect shownArea(const DisplayObject& object) const;

    platform::Stage& stage_;
    Rect screen_;
};

}  // namespace drive
