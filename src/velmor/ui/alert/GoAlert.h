#pragma once

#include "velmor/ui/alert/Alert.h"

namespace velmor::ui {

/// An alert whose go button unfolds a row of places to go. Given `buy`, a buy button stands left of it.
class GoAlert : public Alert {
public:
    GoAlert(std::string text, Buttons destinations, Callback<> buy, double w, double h, bool isShowClose = true);

private:
    void unfold();
    void onStageTouch(const Touch& touch);

    Buttons destinations_;
    Ref<HBox> destinationRow_;
};

}  // namespace velmor::ui
