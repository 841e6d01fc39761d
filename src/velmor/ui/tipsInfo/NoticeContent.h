#pragma once

#include <deque>

#include "component/GLabel.h"
#include "component/layout/AnchorBox.h"

namespace velmor::ui {

/// The notice banner. It scrolls its texts one after another, and takes itself away after the last.
class NoticeContent : public AnchorBox {
public:
    NoticeContent();

    void addContent(std::string text) { queue_.push_back(std::move(text)); }

protected:
    void initialize() override;

private:
    void addFrame();
    void showNext();
    void scroll();

    std::deque<std::string> queue_;
    Ref<GSpriteUI> window_;
    Ref<GLabel> label_;
};

}  // namespace velmor::ui
