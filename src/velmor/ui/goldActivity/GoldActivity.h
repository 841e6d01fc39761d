#pragma once

#include "component/ComponentFactory.h"
#include "velmor/ui/base/LevelPopup.h"

namespace velmor::model {
class DayObj;
class RoleObj;
}  // namespace velmor::model

namespace velmor::ui {

struct GoldActivityArgs {
    Ref<model::RoleObj> role;
    Ref<model::DayObj> dayObj;
};

/// The gold tree: a few free pulls a day, and then more at a rising price.
class GoldActivity : public LevelPopup {
public:
    static constexpr EventType<> ASK_GOLD{"askGold"};

    GoldActivity();

    void initData(const GoldActivityArgs& args);

private:
    Ref<DisplayObject> getTitle() override;
    void initialize() override;
    void initContent() override;
    Ref<AnchorBox> createProgress();
    Ref<GButton> createPullButton();
    void showPulls(int pulls);

    GoldActivityArgs args_;
    Ref<ProgressBar> bar_;
    Ref<GLabel> progress_;
    Ref<GButton> pullButton_;
};

}  // namespace velmor::ui
