#pragma once

#include "velmor/events/EnterType.h"
#include "velmor/ui/detailInfo/RoleDetailInfo.h"

namespace velmor::ui {

/// A friend's cards, with what the player can do with the friend.
class FriendDetailInfo : public RoleDetailInfo {
public:
    /// The numbers are the friend's role id.
    static constexpr EventType<int> PK_FRIEND{"pkFriend"};
    static constexpr EventType<route::ChatTarget> PRIVATE_CHAT{"privateChat"};
    static constexpr EventType<int> DEL_FRIEND{"delFriend"};
    static constexpr EventType<int> GET_STAMINA{"getStamina"};

    FriendDetailInfo();

private:
    void initContent() override;
    void askToDelete();
    void chat();
    void fight();
    void acceptStamina();
};

}  // namespace velmor::ui
