#pragma once

#include "velmor/ui/friend/PlayerList.h"

namespace velmor::ui {

/// The friends tab: the friends, two to a line, over the counters and the button that gives stamina to all.
class FriendList : public AnchorBox {
public:
    FriendList(Ref<model::RoleObj> role, Size size);

    void show(const model::Rows<model::FriendObj>& friends);

private:
    void addBottomBar(double w);
    void showCounters();
    void viewFriend(const Ref<model::FriendObj>& chosen);
    void giveStamina();

    Ref<model::RoleObj> role_;
    Ref<PlayerList> friends_;
    Ref<GLabel> giftCounter_;
    Ref<GLabel> friendCounter_;
};

}  // namespace velmor::ui
