/*
 * Binds the ui::Friend view to the friend requests, whose common sending and reply handling sit in
 * private helpers.
 */
#pragma once

#include "velmor/events/EnterType.h"
#include "velmor/events/FriendEvent.h"
#include "velmor/events/NetEvent.h"
#include "velmor/mediator/base/SingleMediator.h"
#include "velmor/ui/friend/Friend.h"

namespace velmor {

class FriendMediator : public MediatorOf<ui::Friend> {
public:
    using MediatorOf::MediatorOf;

protected:
    void onRegister() override;

private:
    void ask(std::string_view method, Value::List arguments = {}, ReplyCallback callback = {});
    // show is a member function of the view, called with the list once the reply arrives.
    void askForList(Topic<FriendList> method, Value::List arguments, void (View::*show)(const FriendList&));
    void askAboutPlayer(std::string_view method, int rid, void (View::*dropRow)(int));
    void onEnter(const EnterRequest& request);
};

}  // namespace velmor
