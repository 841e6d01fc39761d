#pragma once

#include "component/GLabel.h"

/// The lettering that the detail panels share.
namespace velmor::ui {

inline constexpr int kTextLevelCaption = 3141;

/// The name of a thing, in its grade's colour and no wider than `room`.
Ref<GLabel> getGradedName(int nameId, int grade, double room);
/// Body text that wraps at that width.
Ref<Control> getParagraph(const std::string& text, double width, double lineGap = 0);
/// Shrinks a label that is wider than `room`, and hands it back.
Ref<GLabel> fitted(Ref<GLabel> label, double room);

}  // namespace velmor::ui
