#pragma once

#include "component/ComponentFactory.h"
#include "component/layout/AnchorBox.h"

namespace velmor::model {
class WorldBossObj;
}

namespace velmor::ui {

/// The two camps' race for damage. Their flags stand beyond the bar's ends.
class CampBar : public AnchorBox {
public:
    CampBar();

    void updateData(const model::WorldBossObj& boss);

private:
    /// Returns the label under the flag.
    Ref<GLabel> addFlag(std::string_view flag, std::string_view emblem, const Anchors& place);

    Ref<ProgressBar> bar_;
    Ref<GImage> ball_;
    Ref<GLabel> leftHarm_;
    Ref<GLabel> rightHarm_;
    Ref<GLabel> leftCount_;
    Ref<GLabel> rightCount_;
};

}  // namespace velmor::ui
