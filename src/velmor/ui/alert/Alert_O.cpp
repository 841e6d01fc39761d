/*
 * Sizes a small frame to its text, floats it up to the centre and removes it after 2 seconds.
 */
#include "velmor/ui/alert/Alert_O.h"

#include "platform/tween/Tween.h"
#include "velmor/ui/alert/NoteFrame.h"
#include "velmor/ui/base/WindowParts.h"

namespace velmor::ui {
namespace {

constexpr double kTextMargin = 40;
constexpr double kRise = 150;
constexpr double kRiseSeconds = 1;
constexpr double kLifeMilliseconds = 2000;

}  // namespace

Alert_O::Alert_O(std::string text) : GPopup(0, 0, {.isCenter = false, .isModal = false}) {
    const auto label = getLabel(std::move(text), "g_font1045_c");
    setSize(label->width() + kTextMargin, label->height() + kTextMargin);
    addChild(getNoteFrame(box().width, box().height));
    addChild(label, kCentered);
    setTouchable(false);
}

void Alert_O::initialize() {
    GPopup::initialize();
    centerWindow(*this);
    // The goal y is read here, before setY moves the toast 150 down; in the other order it would
    // stop 150 too low. The rise takes 1 of its 2 seconds.
    Tween::to(*this, kRiseSeconds).y(y()).alpha(1).ease(Ease::InOut);
    setY(y() + kRise);
    setAlpha(0);
    after(kLifeMilliseconds, &Alert_O::remove);
}

}  // namespace velmor::ui
