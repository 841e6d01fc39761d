/*
 * Shows a message in the middle of a popup with a row of buttons at its lower edge. The text and
 * the buttons are kept from the constructor until initContent builds the controls, so a subclass
 * may still replace the buttons with setButtons before that. Changing them later has no effect on
 * the row.
 */
#include "velmor/ui/alert/Alert.h"

#include "component/ComponentFactory.h"
#include "velmor/ui/widget/BitmapLabel.h"

namespace velmor::ui {
namespace {

constexpr double kCloseInset = 10;
constexpr double kTextMargin = 30;
constexpr double kWrappedTextHeight = 80;
constexpr double kLineGap = 5;
constexpr double kButtonGap = 14;

}  // namespace

Alert::Alert(std::string text, Buttons buttons, double w, double h, const AlertOptions& options)
    : LevelPopup(w, h, {.isCloseBtn = options.isShowClose, .isMandatoryRemove = options.isMandatoryRemove}),
      text_(std::move(text)),
      buttons_(std::move(buttons)),
      isTrueLabel_(options.isTrueLabel) {}

void Alert::initialize() {
    LevelPopup::initialize();
    // The close button can be absent, hence the test.
    if (closeButton()) closeButton()->setX(box().width - kCloseInset);
}

void Alert::initContent() {
    LevelPopup::initContent();
    content().addChild(createMessage(), kCentered);
    buttonRow_ = content().addChild(createButtonRow(buttons_), {.horizontalCenter = 3, .bottom = -35});
}

Ref<Control> Alert::createMessage() const {
    const double width = box().width - kTextMargin;
    // The device-font label wraps its words inside a box of fixed height; the bitmap lines get a
    // width and a line gap but no height.
    if (isTrueLabel_) {
        const auto label = getTrueTypeLabel(text_, "g_font1071_c", width, kWrappedTextHeight);
        label->setWordWrap(true);
        return label;
    }
    const auto lines = make<BitmapLabel>(text_, "g_font1071_l", width, kLineGap);
    lines->setHorizontalAlign(HAlign::Center);
    return lines;
}

Ref<HBox> Alert::createButtonRow(const Buttons& buttons) {
    const auto row = make<HBox>(kButtonGap);
    for (const AlertButton& button : buttons) {
        // The callback holds its own copy of the button. back runs before remove, and a noClose
        // button leaves the alert open.
        const auto press = [this, button] {
            button.back();
            if (!button.noClose) remove();
        };
        row->addChild(getButton(button.id, button.name, owned(press), button.style));
    }
    return row;
}

}  // namespace velmor::ui
