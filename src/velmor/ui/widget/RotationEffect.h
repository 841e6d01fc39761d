#pragma once

#include "component/GSpriteUI.h"

namespace velmor::ui {

/// A box of the object's size in which it keeps turning about its centre, in jumps.
class RotationEffect : public GSpriteUI {
public:
    explicit RotationEffect(const Ref<DisplayObject>& object);

protected:
    void onAddedToStage() override;

private:
    Ref<DisplayObject> object_;
};

}  // namespace velmor::ui
