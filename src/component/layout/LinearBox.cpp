/*
 * Keeps its own copy of the line settings. Each setter changes one field and hands the whole
 * layout over again, so the other settings survive.
 */
#include "component/layout/LinearBox.h"

namespace velmor {

LinearBox::LinearBox(const LinearLayout& line, double w, double h) : GSpriteUI(w, h), line_(line) {
    setLayout(line_);
}

void LinearBox::setFirstGap(double gap) {
    // With a gap of 10 and a first gap of 30, only the second child moves 30 away from its
    // predecessor.
    line_.firstGap = gap;
    setLayout(line_);
}

void LinearBox::setLastGap(double gap) {
    line_.lastGap = gap;
    setLayout(line_);
}

void LinearBox::setHorizontalAlign(HAlign align) {
    line_.horizontalAlign = align;
    setLayout(line_);
}

void LinearBox::setVerticalAlign(VAlign align) {
    line_.verticalAlign = align;
    setLayout(line_);
}

void LinearBox::setPadding(const Padding& padding) {
    line_.padding = padding;
    setLayout(line_);
}

}  // namespace velmor
