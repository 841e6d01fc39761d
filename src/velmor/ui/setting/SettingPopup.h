#pragma once

#include "velmor/ui/base/MenuPopup.h"

namespace velmor::ui {

/// The settings menu. It and the popups that it opens lie outside the hall, so they raise their events on its nav bar.
class SettingPopup : public MenuPopup {
public:
    explicit SettingPopup(Ref<DisplayObject> nav) : MenuPopup(200, 370), nav_(std::move(nav)) {}

protected:
    void initContent() override;

private:
    void showAnnouncements();
    void openInvitation();
    void openSoundSwitches();
    void openHandbook();
    void confirmLogout();

    Ref<DisplayObject> nav_;
};

}  // namespace velmor::ui
