#pragma once

#include "component/GLabel.h"
#include "component/layout/AnchorBox.h"

namespace velmor::ui {

/// The hall's chat ticker, through which one line at a time slides.
class ChatBar : public AnchorBox {
public:
    ChatBar();

    /// Of the lines that come while one is on its way, only the newest is shown.
    void setText(std::string line);

private:
    void addBox();
    void showWaitingLine();
    void onLineGone();

    Ref<AnchorBox> box_;  // visible while a line is on its way
    Ref<GLabel> label_;
    std::string waitingLine_;
};

}  // namespace velmor::ui
