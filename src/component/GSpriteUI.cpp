/*
 * A container whose leaving the stage ends its life: children are disposed first, then the box.
 */
#include "component/GSpriteUI.h"

namespace velmor {

GSpriteUI::GSpriteUI(double w, double h) {
    setSizeIfGiven(w, h);
}

Ref<DisplayObject> GSpriteUI::removeChildByName(std::string_view name) {
    auto child = childByName(name);
    // In an `AnchorBox` this reaches the override, so the child returned is already disposed.
    if (child) removeChild(*child);
    return child;
}

void GSpriteUI::removeChildAll() {
    removeChildren(true);
}

void GSpriteUI::onRemovedFromStage() {
    LayoutGroup::onRemovedFromStage();
    removeChildAll();
    dispose();
}

}  // namespace velmor
