#pragma once

#include "component/GLabel.h"
#include "component/layout/AnchorBox.h"

namespace velmor::ui {

/// A level on its badge.
class LevelUI : public AnchorBox {
public:
    explicit LevelUI(int level = 0);

    void setLevel(int level) { label_->setText(std::to_string(level)); }

private:
    Ref<GLabel> label_;
};

}  // namespace velmor::ui
