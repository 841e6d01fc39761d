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

    /// Hidden, it lets every touch through and its list keeps its place. It hides while the Back key's question is
    /// open, and while an alert waits for an answer, since a step's hole may leave out the alert's buttons.
    void setShown(bool isShown);
    void setAlertOpen(bool isOpen);

private:
    void onAddedToStage() override;
    void onRemovedFromStage() override;
    void onLevel(int level);
    void onUpgradePopup(Lifecycle change);
    void showUnlessAside() { setVisible(isShown_ && !isAlertOpen_); }

    GuideArgs args_;
    std::optional<GuideStep> runner_;
    model::Rows<model::GuideObj> replayed_;  // the last Level list, played again when a level-up popup closes
    bool isShown_ = true;
    bool isAlertOpen_ = false;
};

}  // namespace velmor::ui
