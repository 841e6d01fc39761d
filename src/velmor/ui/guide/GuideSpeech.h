#pragma once

#include <optional>

#include "component/GSpriteUI.h"

namespace velmor::ui {

/// What a tutorial step shows: the guide with his words, beside the hole and pointing at it, or along the bottom of the
/// stage when there is none. It takes no touches.
class GuideSpeech : public GSpriteUI {
public:
    GuideSpeech(const std::string& text, const std::optional<Rect>& hole);

private:
    void addBubble(const std::string& text, const Rect& hole);
    void addBanner(const std::string& text);
    void addPointer(Point target);
};

}  // namespace velmor::ui
