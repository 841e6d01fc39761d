#pragma once

#include "component/GLabel.h"
#include "component/layout/AnchorBox.h"

namespace velmor {
struct UpdateProgress;
}

namespace velmor::ui {

class MainLoadingItem;

/// Covers the screen during the asset update: a waiting text with growing dots, then the downloads' progress.
class MainLoading : public AnchorBox {
public:
    MainLoading();

    void update(const UpdateProgress& progress);

private:
    void addBackground();
    void addProgress();
    void addWaitingPlate();
    void addDot();

    Ref<DisplayObject> progress_;
    Ref<GLabel> progressText_;
    Ref<MainLoadingItem> fileCount_;
    Ref<DisplayObject> waitingPlate_;
    Ref<GLabel> waitingText_;
};

}  // namespace velmor::ui
