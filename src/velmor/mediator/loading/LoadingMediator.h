#pragma once

#include "velmor/mediator/base/BaseMediator.h"

namespace velmor {

struct UpdateProgress;

namespace ui {
class MainLoading;
class NetLoading;
}  // namespace ui

/// Shows the main loading view and the busy popup, on notifications alone.
class LoadingMediator : public MultiMediator {
public:
    using MultiMediator::MultiMediator;

    int busyCount() const { return busyCount_; }

protected:
    void onRegister() override;

private:
    void showMainLoading();
    void updateMainLoading(const UpdateProgress& progress);
    void removeMainLoading();
    void countUp();
    void countDown();

    Ref<ui::MainLoading> mainLoading_;
    Ref<ui::NetLoading> busyPopup_;
    int busyCount_ = 0;
};

}  // namespace velmor
