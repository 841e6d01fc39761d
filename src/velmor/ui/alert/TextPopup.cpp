/*
 * Puts the text in a centred label as wide as the content, on a note frame; initData must come
 * before initContent, which reads it.
 */
#include "velmor/ui/alert/TextPopup.h"

#include "velmor/ui/alert/NoteFrame.h"
#include "velmor/ui/widget/BitmapLabel.h"

namespace velmor::ui {

Ref<DisplayObject> TextPopup::createBackground() {
    return getNoteFrame();
}

void TextPopup::initContent() {
    const auto lines = content().addChild(make<BitmapLabel>(text_, "g_font1013_l", content().width()), kCentered);
    lines->setHorizontalAlign(HAlign::Center);
}

}  // namespace velmor::ui
