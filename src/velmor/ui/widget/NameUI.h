#pragma once

#include "component/GLabel.h"
#include "component/layout/AnchorBox.h"
#include "velmor/ui/widget/LevelUI.h"

namespace velmor::ui {

/// A name on a bar, after its level badge. The name is drawn literally; the badge is hidden at level 0.
class NameUI : public AnchorBox {
public:
    explicit NameUI(std::string name = {}, int level = 0, double w = 160);

    void setValue(std::string name) { name_->setText(std::move(name)); }
    void setLevel(int level);
    /// In place of the default bar.
    void setBar(const Ref<DisplayObject>& bar);

private:
    Ref<DisplayObject> bar_;
    Ref<LevelUI> badge_;
    Ref<GLabel> name_;
};

}  // namespace velmor::ui
