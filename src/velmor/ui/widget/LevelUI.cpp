/*
 * Centres a level number over a badge in a box of 41 by 34.
 */
#include "velmor/ui/widget/LevelUI.h"

#include "component/ComponentFactory.h"

namespace velmor::ui {

LevelUI::LevelUI(int level) : AnchorBox(41, 34) {
    addChild(getImage("border_11"), kCentered);
    label_ = addChild(getLabel(std::to_string(level), "g_font1045_l"), kCentered);
}

}  // namespace velmor::ui
