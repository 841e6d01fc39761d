#pragma once

#include "platform/tween/Tween.h"
#include "velmor/ui/widget/DraggableMap.h"

namespace velmor::model {
class BarrierObj;
}

namespace velmor::ui {

class BarrierLine;

/// The campaign's map with its flags.
class BarrierMap : public DraggableMap {
public:
    /// A flag is brought to `focusX` of the screen, as far as the map's edges allow.
    explicit BarrierMap(double focusX);

    /// Draws the stages up to `frontier`, selects a flag and jumps to the stage of index `center`.
    void build(int center, const Ref<model::BarrierObj>& frontier);
    void glideTo(int index);
    void clearSelection();

private:
    void scrollTo(double offset) override;
    int offsetOf(int index) const;

    double focusX_;
    Ref<BarrierLine> line_;
    Tween glide_;
};

}  // namespace velmor::ui
