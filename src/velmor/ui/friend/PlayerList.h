#pragma once

#include "velmor/module/friend/FriendObj.h"
#include "velmor/ui/base/VelmorList.h"
#include "velmor/ui/base/VelmorListItem.h"

namespace velmor::ui {

class RoleThumb;

/// What the rows of the friend popup share: a player's captain, level, name and combat power.
class PlayerItem : public VelmorListItem<model::FriendObj> {
public:
    static constexpr double kHeight = 100;

protected:
    /// `opensCard`: whether a touch on the captain shows the card's details.
    PlayerItem(double w, bool opensCard);

    void drawItem(const Ref<model::FriendObj>& player) override;
    /// A button that bubbles the event with the role id of the row's player.
    Ref<GButton> createButton(int textId, std::string name, EventType<int> event);

private:
    Ref<RoleThumb> captain_;
    Ref<GLabel> name_;
    Ref<GLabel> combat_;
};

/// A list of such rows.
class PlayerList : public VelmorList<model::FriendObj> {
public:
    using VelmorList::VelmorList;

    void removePlayer(int rid);
};

}  // namespace velmor::ui
