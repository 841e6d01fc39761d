/*
 * Draws one building with its name plate and opening marker, and tells a tap from a drag that
 * began on it. The touch handler keeps isTap_ current while the finger is down, and the button's
 * trigger consults it before it bubbles the building's id. The marker is separate from this: it
 * follows the role's level and has no say in whether the building answers.
 */
#include "velmor/ui/hall/MapBuilding.h"

#include <cmath>

#include "component/ComponentFactory.h"
#include "core/utils/AnimationUtil.h"
#include "velmor/module/role/RoleObj.h"
#include "velmor/ui/widget/LabelBG.h"

namespace velmor::ui {
namespace {

constexpr Size kPlateSize{150, 37};
constexpr double kTapSlop = 2;
constexpr double kPressedScale = 1.1;
constexpr double kPressedMilliseconds = 100;
constexpr double kPulseSeconds = 0.8;
constexpr double kPulseScale = 0.8;

}  // namespace

MapBuilding::MapBuilding(EventType<> id, std::string_view image, std::string label, const model::RoleObj& role,
                         int openLevel)
    : id_(id), button_(addChild(getIconButton("btn", {image}, owned(&MapBuilding::onTrigger)))) {
    setName(std::string(id.name));
    // From here on the button's position is the picture's centre.
    button_->setPosition(button_->width() / 2, button_->height() / 2);
    // Position and pivot are equal, so the picture stays where it was but scales about its centre.
    // A button of 200 by 100 has both at (100, 50) and still covers 0 to 200.
    button_->setPivot(button_->x(), button_->y());
    addNamePlate(std::move(label));
    listen(*this, TOUCH, &MapBuilding::onTouch);

    if (openLevel == 0) return;
    showOpenMarker(role.Level == openLevel);
    // The test is for equality, so the marker goes again at the next level: with an opening level
    // of 10 it shows at 10 but not at 9 or 11.
    watch(role.Level, [this, openLevel](int level) { showOpenMarker(level == openLevel); });
}

void MapBuilding::addNamePlate(std::string label) {
    const auto bar = getScale9Image("bar_14", {21, 20, 7, 2}, kPlateSize.width, kPlateSize.height);
    const auto plate = addChild(make<LabelBG>(bar, "g_font1017_c", std::move(label)));
    plate->setPosition(button_->x() - kPlateSize.width / 2, button_->height() - kPlateSize.height);
    plate->setTouchable(false);
}

void MapBuilding::showOpenMarker(bool show) {
    // The old marker goes first, so repeated calls never leave two of them.
    if (openMarker_) removeChild(*std::exchange(openMarker_, nullptr), true);
    if (!show) return;

    openMarker_ = addChild(getImage("open"));
    // The pivot is at the bottom middle, so the sign stands on the building's centre.
    openMarker_->setPivot(openMarker_->width() / 2, openMarker_->height());
    openMarker_->setPosition(button_->position());
    openMarker_->setTouchable(false);
    AnimationUtil().zoomInOut(*openMarker_, kPulseSeconds, kPulseScale);
}

void MapBuilding::onTouch(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
        touchStartX_ = touch.position.x;
        isTap_ = true;
    } else if (touch.phase == TouchPhase::Moved && std::abs(touch.position.x - touchStartX_) > kTapSlop) {
        // Only sideways movement counts, and a lost tap stays lost until the next touch begins,
        // even if the finger returns. From 100, a move to 102 is still a tap, and one to 103 is
        // not.
        isTap_ = false;
    }
}

void MapBuilding::onTrigger() {
    if (!isTap_) return;
    button_->setScale(kPressedScale);
    after(kPressedMilliseconds, [this] { button_->setScale(1); });
    bubble(id_);
}

}  // namespace velmor::ui
