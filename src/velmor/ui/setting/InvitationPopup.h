#pragma once

#include "velmor/ui/base/PagePopup.h"

namespace velmor::ui {

/// Takes an invitation code. It stays open after a submit, with the code as it was typed.
class InvitationPopup : public PagePopup {
public:
    explicit InvitationPopup(Ref<DisplayObject> nav);

protected:
    void initContent() override;

private:
    Ref<DisplayObject> nav_;
};

}  // namespace velmor::ui
