#pragma once

#include "component/layout/AnchorBox.h"
#include "core/IView.h"
#include "velmor/events/MediatorEvent.h"
#include "velmor/ui/guide/GuideArgs.h"
#include "velmor/ui/guide/GuideStep.h"

namespace velmor::ui {

/// The tutorial's overlay, from role login to logout. It decides which list of steps is played, and when.
class Guide : public AnchorBox, public IView {
public:
    Guide();

    void initData(const GuideArgs& args) { args_ = args; }
    void remove() override {}

    /// Resumes it at the recorded step, unless it is over. That step may be recorded again, so listen first.
    void startIntroduction();

private:
    void onAddedToStage() override;
    void onRemovedFromStage() override;
    void onLevel(int level);
    void onUpgradePopup(Lifecycle change);

    GuideArgs args_;
    std::optional<GuideStep> runner_;
    std::optional<int> popupLevel_;          // the role's level when the level-up popup opened, while it is open
    model::Rows<model::GuideObj> replayed_;  // played again when that popup closes
};

}  // namespace velmor::ui
