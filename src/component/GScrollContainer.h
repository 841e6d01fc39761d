#pragma once

#include "component/SingleUse.h"
#include "platform/controls/ScrollContainer.h"

namespace velmor {

class GScrollContainer : public SingleUse<ScrollContainer> {
public:
    /// Whether it is filled with black beneath its content.
    bool isDrawBorder() const { return backdrop_ != nullptr; }
    void setDrawBorder(bool draw);

protected:
    void draw() override;

private:
    Ref<DisplayObject> backdrop_;
};

}  // namespace velmor
