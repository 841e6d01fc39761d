/*
 * Offers one button for each floor of the tower and bubbles the floor that was picked. The shown
 * floor is fixed at construction, because the buttons are built from it once.
 */
#include "velmor/ui/tower/TowerChangeLevel.h"

#include <fmt/format.h>

#include "component/ComponentFactory.h"
#include "component/layout/MBox.h"
#include "velmor/module/tower/Tower.h"

namespace velmor::ui {

TowerChangeLevel::TowerChangeLevel(int shownFloor) : PagePopup(700, 370), shownFloor_(shownFloor) {
    setData({.title = getImage("title_str_changeLevel")});
}

void TowerChangeLevel::initContent() {
    PagePopup::initContent();
    const auto grid = content().addChild(make<MBox>(4, 10, 10), kCentered);
    for (int floor = 1; floor <= model::Tower::kFloors; ++floor) grid->addChild(createFloorButton(floor));
}

Ref<GButton> TowerChangeLevel::createFloorButton(int floor) {
    const std::string plain = fmt::format("tower_changeLevel_{}_1", floor);
    const std::string lit = fmt::format("tower_changeLevel_{}_2", floor);
    const auto button = getIconButton("floor_btn", {.up = plain, .down = lit, .disabled = lit},
                                      owned([this, floor] { bubble(CHANGE_FLOOR, floor); }));
    // The shown floor can't be picked again. Its disabled button wears the same lit picture as a
    // pressed one, which marks where the player is.
    button->setEnabled(floor != shownFloor_);
    return button;
}

}  // namespace velmor::ui
