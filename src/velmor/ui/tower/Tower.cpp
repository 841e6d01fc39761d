/*
 * Coordinates the tower screen: a climb of levels on one side, an information panel on the other.
 * Both are given the same tower_ object, and showFloor brings them to the same floor and progress.
 * Floor changes from the picker and from the climb meet in changeFloor, while reached levels come
 * back through onLevelReached. initData has to run before initialize, which builds the parts, and
 * resetFloor, nextLevel and moveLevel need those parts to exist.
 */
#include "velmor/ui/tower/Tower.h"

#include "component/ButtonTheme.h"
#include "component/ComponentFactory.h"
#include "component/layout/HBox.h"
#include "core/text/Langage.h"
#include "velmor/Config.h"
#include "velmor/events/AlertEvent.h"
#include "velmor/ui/tower/TowerChangeLevel.h"
#include "velmor/ui/tower/TowerInfo.h"
#include "velmor/ui/tower/TowerLevel.h"
#include "velmor/ui/widget/Trimmings.h"

namespace velmor::ui {
namespace {

constexpr int kTextFloorClosed = 3348;
constexpr int kTextHelp = 3645;

}  // namespace

// Gives null for an unknown floor instead of adding an entry for it.
Ref<model::TowerObj> TowerArgs::levelAt(int floor, int level) const {
    const auto levels = floors.find(floor);
    return levels == floors.end() ? nullptr : model::lookUp(levels->second, level);
}

void Tower::initData(const TowerArgs& args) {
    tower_ = make<TowerArgs>(args);
    // The floor last shown wins if it is set and still open. With a maxFloor of 3 and a currFloor
    // of 2, a towerFloor of 3 is kept, but 5 or 0 falls back to 2.
    currFloor_ = towerFloor != 0 && towerFloor <= args.state.maxFloor ? towerFloor : args.state.currFloor;
}

void Tower::initialize() {
    VelmorScreen::initialize();
    setData(getTexture("popup-background"));
    const auto columns = addChild(make<HBox>(10, VAlign::Middle), kCentered);
    columns->addChild(createFloorButton());
    columns->addChild(createClimb());
    columns->addChild(createPanel());
    addHelpButton();
    showFloor();

    // Listening begins after the first showFloor, so events raised during that first reset do not
    // reach these handlers.
    listen(*climb_, TowerLevel::CHANGE_LEVEL, &Tower::onLevelReached);
    listen(*climb_, TowerLevel::NEXT_FLOOR, &Tower::changeFloor);
}

Ref<Control> Tower::createFloorButton() {
    const auto column = make<AnchorBox>(0, Config::SWF_H);
    column->addChild(getIconButton("changeFloor_btn", {"tower_change_floor_1", "tower_change_floor_2"},
                                   owned(&Tower::openFloorPicker), {.left = 0, .bottom = 0}));
    return column;
}

Ref<Control> Tower::createClimb() {
    const auto column = make<AnchorBox>();
    climb_ = column->addChild(make<TowerLevel>(tower_));
    column->addChild(getTitle("title_str_train"), {.horizontalCenter = 0, .top = 0})->setTouchable(false);
    return column;
}

Ref<Control> Tower::createPanel() {
    const auto close = getButton({}, "close_btn", owned(&GScreen::remove), ButtonTheme::buttonE, 0, 0);
    // The panel is moved down by this much so that the button sticks out over its corner. For a
    // button 60 high it is 20, leaving 20 of the button above the panel and 40 over it.
    const double overhang = getTexture("button_close_btn")->height() / 2 - 10;
    const auto column = make<AnchorBox>(TowerInfo::kSize.width + overhang, TowerInfo::kSize.height + overhang);
    info_ = column->addChild(make<TowerInfo>(tower_), {.left = 0, .top = overhang});
    column->addChild(close, {.right = 0, .top = 0});
    return column;
}

void Tower::addHelpButton() {
    addChild(getHelpButton(kTextHelp), {.right = Config::PADDING_L + 5, .bottom = 5});
}

void Tower::openFloorPicker() {
    const auto picker = make<TowerChangeLevel>(currFloor_);
    // The listener holds a plain reference, so it does not keep the picker alive. A floor above
    // maxFloor only raises a tip and leaves the picker open for another choice.
    listen(*picker, TowerChangeLevel::CHANGE_FLOOR, [this, &picker = *picker](int floor) {
        const int maxFloor = tower_->state.maxFloor;
        if (floor > maxFloor) return raiseTip(*this, tr(kTextFloorClosed, maxFloor));
        changeFloor(floor);
        picker.remove();
    });
    picker->addPopUp();
}

// Both variables are set before showFloor, which reads progress for currFloor_. The floor is not
// checked here; the picker checks its own choice beforehand.
void Tower::changeFloor(int floor) {
    towerFloor = currFloor_ = floor;
    showFloor();
}

void Tower::showFloor() {
    climb_->reset(currFloor_, progress());
    info_->show(currFloor_, progress());
}

// Progress never falls here: reaching level 2 with a progress of 5 keeps the 5, though the panel
// shows level 2.
void Tower::onLevelReached(int level) {
    progress() = std::max(progress(), level);
    info_->show(currFloor_, level);
}

// Returns a reference, so assigning to it changes the state in tower_. It refers to the floor that
// is current at the call.
int& Tower::progress() {
    return tower_->state.towerArr[currFloor_].level;
}

// Clears the stored progress of the current floor first, then shows the panel at level 0 and sends
// the climb back.
void Tower::resetFloor() {
    progress() = 0;
    info_->show(currFloor_, 0);
    climb_->resetFloor();
}

void Tower::nextLevel() {
    climb_->nextLevel();
}

void Tower::moveLevel(Callback<> onArrival) {
    climb_->moveLevel(std::move(onArrival));
}

}  // namespace velmor::ui
