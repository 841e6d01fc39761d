/*
 * Places buttons on a ring, pops the menu in when it reaches the stage and removes it when a touch
 * ends. The constructor does all the layout; `onAddedToStage` starts the tween, and only its end
 * makes the menu listen to the stage.
 */
#include "velmor/ui/base/VelmorCircleMenu.h"

#include <cmath>
#include <numbers>

#include "component/ComponentFactory.h"
#include "platform/display/Stage.h"
#include "platform/tween/Tween.h"

namespace velmor::ui {
namespace {

constexpr double kButtonSize = 80;
/// From the circle's edge to the buttons' centres.
constexpr double kRingInset = 60;
constexpr double kPopInSeconds = 0.1;
constexpr double kPopInScale = 0.6;

}  // namespace

VelmorCircleMenu::VelmorCircleMenu(const std::vector<CircleMenuItem>& items, Point center) {
    setName("circleMenu");
    const auto circle = addChild(getImage("circle"));
    const Point middle{circle->width() / 2, circle->height() / 2};
    const double radius = std::trunc(middle.x - kRingInset);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const CircleMenuItem& item = items[i];
        // Whole degrees, divided before multiplying: 8 items stand 45 apart, while 7 stand 51
        // apart and leave 54 between the last and the first. Without items the loop never runs, so
        // nothing is divided by zero.
        const std::size_t wholeDegrees = 360 / items.size() * i;
        const double angle = wholeDegrees * std::numbers::pi / 180;
        const auto button =
            addChild(getButton(item.label, item.name, item.callback, ButtonTheme::buttonJ, kButtonSize, kButtonSize));
        button->setPivot(kButtonSize / 2, kButtonSize / 2);
        // With y growing downwards, a rising angle runs clockwise: 0 is at the right and 90 at the
        // bottom.
        button->setPosition(std::trunc(middle.x) + std::cos(angle) * radius,
                            std::trunc(middle.y) + std::sin(angle) * radius);
        button->setData(item.data);
        button->setEnabled(item.isEnabled);
    }
    setIncludeInLayout(false);
    // The pivot in the circle's middle puts that point on `center` and lets the menu grow from
    // there.
    setPivot(middle.x, middle.y);
    setPosition(center);
}

void VelmorCircleMenu::onAddedToStage() {
    AnchorBox::onAddedToStage();
    setScale(kPopInScale);
    setAlpha(0);
    Tween::to(*this, kPopInSeconds).scale(1).alpha(1).onComplete(owned(&VelmorCircleMenu::onPoppedIn));
}

/// Deaf while popping in, so a quick opening tap cannot close the menu; any touch that ends after that does, the
/// opening one included.
void VelmorCircleMenu::onPoppedIn() {
    if (stage() != nullptr) listen(*stage(), TOUCH, &VelmorCircleMenu::onStageTouch);
}

void VelmorCircleMenu::onStageTouch(const Touch& touch) {
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled) removeFromParent(true);
}

}  // namespace velmor::ui
