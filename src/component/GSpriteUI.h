#pragma once

#include "core/Platform.h"
#include "platform/controls/LayoutGroup.h"

namespace velmor {

/// The kit's container. Children keep their own positions unless they have anchors or it is given a layout. It is shown
/// once: on leaving the stage it empties and disposes itself.
class GSpriteUI : public LayoutGroup {
public:
    /// A length of 0 fits the content.
    explicit GSpriteUI(double w = 0, double h = 0);

    /// The child that was removed, or null.
    Ref<DisplayObject> removeChildByName(std::string_view name);
    /// Removes and disposes every child.
    void removeChildAll();

protected:
    void onRemovedFromStage() override;
};

}  // namespace velmor
