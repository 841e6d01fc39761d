/*
 * Shows a column of five buttons that raise hall events on the nav object or open a further popup
 * with it. Apart from the handbook, each action closes the menu as its last step. What outlives
 * the menu, such as the new popups and the logout question, therefore depends on nav_ and not on
 * the menu.
 */
#include "velmor/ui/setting/SettingPopup.h"

#include "component/ButtonTheme.h"
#include "component/layout/VBox.h"
#include "core/text/Langage.h"
#include "velmor/events/AlertEvent.h"
#include "velmor/events/HallEvent.h"
#include "velmor/ui/setting/InvitationPopup.h"
#include "velmor/ui/setting/Setting.h"

namespace velmor::ui {
namespace {

constexpr int kTextAnnouncements = 3635;
constexpr int kTextInvitation = 3613;
constexpr int kTextSound = 3279;
constexpr int kTextHandbook = 3280;
constexpr int kTextLogout = 3283;
constexpr int kTextConfirmLogout = 3358;

}  // namespace

void SettingPopup::initContent() {
    const auto column = content().addChild(make<VBox>(10, HAlign::Center), kCentered);
    const auto addButton = [&](int label, const char* name, void (SettingPopup::*action)()) {
        column->addChild(getButton(tr(label), name, owned(action), ButtonTheme::buttonB));
    };
    addButton(kTextAnnouncements, "announcement_btn", &SettingPopup::showAnnouncements);
    addButton(kTextInvitation, "invitation_btn", &SettingPopup::openInvitation);
    addButton(kTextSound, "setting_btn", &SettingPopup::openSoundSwitches);
    addButton(kTextHandbook, "handbook_btn", &SettingPopup::openHandbook);
    addButton(kTextLogout, "logout_btn", &SettingPopup::confirmLogout);
}

void SettingPopup::showAnnouncements() {
    nav_->bubble(HallEvent::ANNOUNCEMENT);
    remove();
}

void SettingPopup::openInvitation() {
    // The new popup gets its own reference to nav, so it keeps working after this menu is removed.
    make<InvitationPopup>(nav_)->addPopUp();
    remove();
}

void SettingPopup::openSoundSwitches() {
    make<Setting>(nav_)->addPopUp();
    remove();
}

void SettingPopup::openHandbook() {
    // Unlike the other actions, this one leaves the menu open.
    nav_->bubble(HallEvent::HANDBOOK);
}

void SettingPopup::confirmLogout() {
    // The menu is gone before the player answers. The yes handler is therefore owned by nav and
    // captures nav, not this; tied to the menu, it could not count on its owner.
    raiseAlert(*this, {.kind = AlertEvent::WHETHER,
                       .text = tr(kTextConfirmLogout),
                       .onYes = nav_->owned([&nav = *nav_] { nav.bubble(HallEvent::LOGOUT); })});
    remove();
}

}  // namespace velmor::ui
