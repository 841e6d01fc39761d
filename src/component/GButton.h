#pragma once

#include <any>

#include "component/SingleUse.h"
#include "platform/controls/Button.h"

namespace velmor {

class GButton;

/// `owned(...)` of a function that takes the button, or nothing.
using ButtonHandler = Callback<GButton&>;

/// The kit's button. A trigger asks for the click sound, bubbles `BUTTON_TRIGGER` and then runs the handlers.
class GButton : public SingleUse<Button> {
public:
    GButton();

    void onTrigger(ButtonHandler handler);

    /// Whatever the caller hangs on the button. Asking for another type than was stored throws.
    template <class T>
    const T& data() const {
        return std::any_cast<const T&>(data_);
    }
    void setData(std::any data) { data_ = std::move(data); }

    /// True switches this button's click sound off.
    void setCloseSfx(bool isCloseSfx) { closeSfx_ = isCloseSfx; }

    /// Disables the button in that look, as a chosen tab stays down.
    void setLockState(ButtonState look);
    void clearLockState();

    /// Looks disabled but still triggers, so that the handler can explain the refusal.
    bool isDisabled() const { return disabled_; }
    void setDisabled(bool disabled);

    ButtonState state() const override;

private:
    void announceTrigger();

    std::any data_;
    std::optional<ButtonState> lockState_;
    bool closeSfx_ = false;
    bool disabled_ = false;
};

}  // namespace velmor
