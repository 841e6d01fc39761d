#pragma once

#include "velmor/module/ConfigTable.h"
#include "velmor/ui/base/PagePopup.h"

namespace velmor::model {
class FriendObj;
class RoleObj;
}  // namespace velmor::model

namespace velmor::ui {

class FindList;
class FriendList;
class ProposerList;

struct FriendArgs {
    Ref<model::RoleObj> role;
    int applyFriendCount = 0;  ///< With requests waiting, the popup opens on their tab.
};

/// The friend popup: friends, requests and search. A tab starts empty, and only the tab on show takes a reply.
class Friend : public PagePopup {
public:
    static constexpr EventType<> ASK_FRIEND{"askFriend"};
    static constexpr EventType<> ASK_PROPOSER{"askProposer"};
    static constexpr EventType<std::string> FIND_FRIEND{"findFriend"};
    static constexpr EventType<> GIVE_STAMINA{"giveStamina"};
    /// These carry the other player's role id.
    static constexpr EventType<int> SEND_REQUEST{"sendRequest"};
    static constexpr EventType<int> AGREE_REQUEST{"agreeRequest"};
    static constexpr EventType<int> NO_AGREE_REQUEST{"noAgreeRequest"};
    static constexpr EventType<int> VIEW_FRIEND{"viewFriend"};

    Friend();

    void initData(const FriendArgs& args);
    void updateFriendList(const model::Rows<model::FriendObj>& friends);
    void updateProposerList(const model::Rows<model::FriendObj>& proposers);
    void findFriendList(const model::Rows<model::FriendObj>& players);
    /// A request has gone to that player, whose search row leaves.
    void applyFinish(int rid);
    /// That player's request has been answered, either way, and its row leaves.
    void addFriend(int rid);

private:
    void initContent() override;
    void navTrigger(const NavRow& row) override;

    Ref<model::RoleObj> role_;
    // The content holds the tab on show.
    std::weak_ptr<FriendList> friends_;
    std::weak_ptr<ProposerList> proposers_;
    std::weak_ptr<FindList> search_;
};

}  // namespace velmor::ui
