#pragma once

#include "velmor/module/wipeOut/SweepReward.h"
#include "velmor/module/wipeOut/WipeOutObj.h"
#include "velmor/ui/base/PagePopup.h"

namespace velmor::model {
class RoleObj;
}  // namespace velmor::model

namespace velmor::ui {

struct WipeOutArgs {
    Ref<model::RoleObj> role;
    bool isTower = false;
    Ref<model::WipeOutObj> wipeOutObj;
    int maxCount = 0;  ///< What the button for all runs asks for.
};

/// The sweep popup: the buttons that start and stop a sweep, and a row for what each run has won.
class WipeOut : public PagePopup {
public:
    /// Carries the number of runs.
    static constexpr EventType<int> START_WIPE_OUT{"startWipeOut"};
    static constexpr EventType<> STOP_WIPE_OUT{"stopWipeOut"};

    WipeOut();

    void initData(const WipeOutArgs& args);
    /// Adds the row of the run that has just finished.
    void retSweep(model::SweepReward reward);
    void remove() override;

protected:
    void initContent() override;
    void onRemovedFromStage() override;

private:
    /// A start button, which is the stop button while its sweep runs.
    struct Choice {
        std::string label;
        std::string name;
        int count = 0;
    };

    Ref<Control> createRewardList();
    Ref<Control> createCounter();
    Ref<Control> createButtons();
    void start(GButton& button, int count);
    void stop(GButton& button, const Choice& choice);
    void leaveSweep();

    WipeOutArgs args_;
    Ref<GList<model::SweepReward>> rewards_;  ///< Null while the window zooms in or out.
    Ref<GLabel> count_;
    std::vector<Ref<GButton>> buttons_;
};

}  // namespace velmor::ui
