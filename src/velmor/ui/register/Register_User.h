#pragma once

#include "velmor/events/AccountEvent.h"
#include "velmor/ui/base/PagePopup.h"

namespace platform {
class TextInput;
}

namespace velmor::ui {

struct RegisterUserArgs {};

/// The form for a new account of the game's own account service.
class Register_User : public PagePopup {
public:
    static constexpr EventType<Registration> REGISTER_USER{"registerUser"};

    Register_User() : PagePopup(721, 411) {}
    void initData(const RegisterUserArgs& args);

protected:
    void initContent() override;

private:
    void addFields(GSpriteUI& column);
    void addButtons(GSpriteUI& column);
    void submit();

    Ref<TextInput> userName_;
    Ref<TextInput> password_;
    Ref<TextInput> repetition_;
};

}  // namespace velmor::ui
