#pragma once

#include "component/GSpriteUI.h"

namespace velmor {

/// What `HBox` and `VBox` have in common. Their children start at the top left unless they are aligned otherwise.
class LinearBox : public GSpriteUI {
public:
    double gap() const { return line_.gap; }
    /// In place of the gap after the first child, and before the last.
    void setFirstGap(double gap);
    void setLastGap(double gap);
    void setHorizontalAlign(HAlign align);
    void setVerticalAlign(VAlign align);
    void setPadding(const Padding& padding);

protected:
    LinearBox(const LinearLayout& line, double w, double h);

private:
    LinearLayout line_;
};

}  // namespace velmor
