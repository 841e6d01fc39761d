/*
 * Builds a question box out of plain quads and text fields, and turns a touch on one of its two
 * buttons into `CHOSEN`. A half-transparent black quad of the stage's size lies under the centred
 * panel. The panel is laid out from the constants below, and the dialog only reports the choice:
 * taking it off the stage is left to the listener.
 */
#include "platform/channel/ChannelDialog.h"

#include "platform/display/Quad.h"
#include "platform/display/Touch.h"
#include "platform/text/TextField.h"

namespace platform {
namespace {

constexpr Size kPanel{460, 240};
constexpr Size kButton{180, 52};
constexpr double kTitleHeight = 56;
constexpr double kMargin = 24;

constexpr std::uint32_t kPaper = 0xF7F7F9;
constexpr std::uint32_t kInk = 0x24262B;
constexpr std::uint32_t kAccent = 0x2F6FDE;
constexpr std::uint32_t kPlain = 0xDADCE2;

void addCentredText(Sprite& parent, const std::string& text, const Rect& box, double size, std::uint32_t color) {
    const auto field = make<TextField>(text, TextFormat{.size = size, .color = color, .align = TextAlign::Center});
    field->setBoxWidth(box.width);
    field->setWordWrap(true);
    // Read after the width and wrapping are set, as they decide the number of lines. Text taller
    // than its box sticks out equally above and below.
    field->setPosition(box.x, box.y + (box.height - field->textSize().height) / 2);
    parent.addChild(field);
}

}  // namespace

ChannelDialog::ChannelDialog(const Wording& wording, Size stage) {
    setName("channelDialog");
    addChild(make<Quad>(stage.width, stage.height, 0x000000))->setAlpha(0.55);
    addChild(makePanel(wording))->setPosition((stage.width - kPanel.width) / 2, (stage.height - kPanel.height) / 2);
    // The dialog is not part of the game, which must not hear its touches.
    listen(*this, TOUCH, [](Event& event) { event.stopPropagation(); });
}

Ref<Sprite> ChannelDialog::makePanel(const Wording& wording) {
    // With these sizes the buttons start at 240 - 24 - 52 = 164, which leaves the message a box
    // 412 wide and 108 high under the title.
    const double buttonsTop = kPanel.height - kMargin - kButton.height;
    const auto panel = make<Sprite>();
    panel->addChild(make<Quad>(kPanel.width, kPanel.height, kPaper));
    panel->addChild(make<Quad>(kPanel.width, kTitleHeight, kAccent));
    addCentredText(*panel, wording.title, {0, 0, kPanel.width, kTitleHeight}, 24, kPaper);
    addCentredText(*panel, wording.message,
                   {kMargin, kTitleHeight, kPanel.width - 2 * kMargin, buttonsTop - kTitleHeight}, 20, kInk);
    panel->addChild(makeButton(wording.no, false))->setPosition(kMargin, buttonsTop);
    panel->addChild(makeButton(wording.yes, true))->setPosition(kPanel.width - kMargin - kButton.width, buttonsTop);
    return panel;
}

Ref<Sprite> ChannelDialog::makeButton(const std::string& label, bool isYes) {
    const auto button = make<Sprite>();
    button->setName(isYes ? "channelYes_btn" : "channelNo_btn");
    button->addChild(make<Quad>(kButton.width, kButton.height, isYes ? kAccent : kPlain));
    addCentredText(*button, label, {0, 0, kButton.width, kButton.height}, 22, isYes ? kPaper : kInk);
    // Captures the bare pointer, since a counted reference held by the button's own listener would
    // keep the button alive for good.
    listen(*button, TOUCH, [this, button = button.get(), isYes](const Touch& touch) {
        const bool isOver = button->localBounds().contains(touch.locationIn(*button));
        const bool isDown = touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Moved;
        // Sliding off the button while pressed restores it, and letting go out there chooses
        // nothing.
        button->setAlpha(isOver && isDown ? 0.7 : 1);
        if (isOver && touch.phase == TouchPhase::Ended) dispatch(CHOSEN, isYes);
    });
    return button;
}

}  // namespace platform
