#pragma once

#include "component/layout/HBox.h"
#include "component/layout/VBox.h"

namespace velmor {

/// A grid that `addChild` fills row by row, sized for items of `itemW` by `itemH`; without them it fits its content.
class MBox : public VBox {
public:
    explicit MBox(int perRow, double hGap = 0, double vGap = 0, double itemW = 0, double itemH = 0);

    /// The items in the order added.
    const std::vector<Ref<DisplayObject>>& childs() const { return childs_; }

protected:
    void appendChild(const Ref<DisplayObject>& item) override;

private:
    int perRow_;
    double hGap_;
    double itemH_;
    Ref<HBox> row_;
    std::vector<Ref<DisplayObject>> childs_;
};

}  // namespace velmor
