/*
 * Shows a field for a code and a button that bubbles its text as INVITATION_CODE. The event starts
 * at the nav object given to the constructor and not at the popup, so listeners above nav receive
 * it.
 */
#include "velmor/ui/setting/InvitationPopup.h"

#include "component/ButtonTheme.h"
#include "component/ComponentFactory.h"
#include "component/layout/HBox.h"
#include "component/layout/VBox.h"
#include "core/text/Langage.h"
#include "velmor/events/HallEvent.h"
#include "velmor/ui/widget/StyledInput.h"

namespace velmor::ui {
namespace {

constexpr int kTextSubmit = 3614;
constexpr int kTextCode = 3615;

}  // namespace

InvitationPopup::InvitationPopup(Ref<DisplayObject> nav) : PagePopup(600, 300), nav_(std::move(nav)) {
    // The title is set here, so a caller can add the popup without a call to initData.
    setData({.title = getImage("title_str_invitation")});
}

void InvitationPopup::initContent() {
    PagePopup::initContent();
    const auto column = content().addChild(make<VBox>(45, HAlign::Center), kCentered);
    const auto row = column->addChild(make<HBox>(15, VAlign::Middle));
    row->addChild(getLabel(tr(kTextCode) + ":", "g_font1021_l"));

    const auto input = row->addChild(getTextInput("code_txt", "textInput_B", 290, 56));

    // Keeps its own reference to the input and reads the text at the press, so each press sends
    // what stands there then.
    const auto submit = [this, input] { nav_->bubble(HallEvent::INVITATION_CODE, input->text()); };
    column->addChild(getButton(tr(kTextSubmit), "sumbit_btn", owned(submit), ButtonTheme::buttonB));
}

}  // namespace velmor::ui
