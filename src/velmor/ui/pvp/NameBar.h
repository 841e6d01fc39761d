#pragma once

#include "component/layout/AnchorBox.h"

namespace velmor {
class GLabel;
}

namespace velmor::ui {

class LevelUI;

/// A rival's name on a bar, drawn literally and made smaller where it would not fit.
class NameBar : public AnchorBox {
public:
    /// On "border_33", and on the longer "bar_8".
    static Ref<NameBar> plain(double width);
    static Ref<NameBar> banner(double width, std::string_view cid = "g_font1047_l");

    NameBar(const Ref<DisplayObject>& bar, std::string_view cid);

    /// Without a level there is no badge.
    void show(std::string name, std::optional<int> level = {});

private:
    Ref<LevelUI> badge_;
    Ref<GLabel> name_;
};

}  // namespace velmor::ui
