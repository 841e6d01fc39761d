/*
 * Shows what a gift holds inside a plain note frame, above one button that closes the popup.
 */
#include "velmor/ui/alert/ReceiveGiftPopup.h"

#include "core/text/Langage.h"
#include "velmor/ui/alert/NoteFrame.h"
#include "velmor/ui/detailInfo/GiftDeatilInfo.h"

namespace velmor::ui {
namespace {

constexpr int kTextOk = 3008;

constexpr double kButtonRoom = 70;

}  // namespace

Ref<DisplayObject> ReceiveGiftPopup::createBackground() {
    return getNoteFrame();
}

void ReceiveGiftPopup::initContent() {
    // The details leave 70 free at the bottom for the button: content 300 high gives them 230.
    content().addChild(make<GiftDeatilInfo>(gift_, content().width(), content().height() - kButtonRoom));
    content().addChild(getButton(tr(kTextOk), "remove_btn", owned(&ReceiveGiftPopup::remove), ButtonTheme::buttonB),
                       {.horizontalCenter = 0, .bottom = 3});
}

}  // namespace velmor::ui
