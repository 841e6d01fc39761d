#include "velmor/ui/alert/Help.h"

#include <algorithm>

#include "component/ComponentFactory.h"
#include "component/GScrollText.h"
#include "platform/display/Stage.h"
#include "velmor/Config.h"

namespace velmor::ui {
namespace {

constexpr double kHeight = 275;
constexpr double kTextLeft = 400;
constexpr double kTextWidth = 660;
constexpr double kEdgeMargin = 16;

}  // namespace

Help::Help() : GPopup(Config::SWF_W, kHeight, {.isCenter = false}) {}

void Help::initData(std::string text) {
    addChild(getScale9Image("guide_frame2", {39, 217, 5, 13}, Config::SWF_W, kHeight));
    const double room = Config::SWF_W - Config::PADDING_L - kEdgeMargin - kTextLeft;  // a phone cuts the sides off
    addChild(getScrollText(std::move(text), "g_font1072_l", std::min(kTextWidth, room), 160),
             {.left = kTextLeft, .top = 100});
    addChild(getImage("guide_role"), {.left = 0, .bottom = 0})->setTouchable(false);
    setY(Config::SWF_H - kHeight);
}

void Help::onAddedToStage() {
    GPopup::onAddedToStage();
    // Not at once: the touch that asked for help may still be on its way to the stage.
    after(0, [this] { listen(*stage(), TOUCH, &Help::onStageTouch); });
}

void Help::onStageTouch(const Touch& touch) {
    if (touch.phase == TouchPhase::Began && !contains(touch.target)) remove();
}

}  // namespace velmor::ui
