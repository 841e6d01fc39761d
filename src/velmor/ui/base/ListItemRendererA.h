#pragma once

#include "component/GLabel.h"
#include "platform/display/Scale9Image.h"
#include "velmor/ui/base/FramedWindow.h"

namespace velmor::ui {

/// A tab of a framed window, as high as its picture.
class ListItemRendererA : public GListItem<NavRow> {
public:
    explicit ListItemRendererA(double w);

private:
    void drawItem(const Ref<NavRow>& row) override;
    void drawSelection() override;

    Ref<Scale9Image> skin_;
    Ref<GLabel> label_;
};

}  // namespace velmor::ui
