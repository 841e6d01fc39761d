/*
 * Connects the ui::Chat view to the chat socket and to chat notifications through onRegister.
 */
#pragma once

#include "velmor/mediator/base/SingleMediator.h"
#include "velmor/ui/chat/Chat.h"

namespace velmor {

class ChatMediator : public MediatorOf<ui::Chat> {
public:
    using MediatorOf::MediatorOf;

protected:
    void onRegister() override;
};

}  // namespace velmor
