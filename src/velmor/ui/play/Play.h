#pragma once

#include "velmor/events/EnterType.h"
#include "velmor/ui/base/PagePopup.h"

namespace velmor::model {
class FormationObj;
class FriendObj;
class RoleObj;
}  // namespace velmor::model

namespace velmor::ui {

struct PlayArgs {
    Ref<model::RoleObj> role;
    int barrier_id = 0;
    std::vector<Ref<model::FriendObj>> friendList;  ///< Each has a `Captain`.
    Ref<model::FormationObj> formation;
};

/// Lets the player choose whose captain joins a campaign fight, or go on alone.
class Play : public PagePopup {
public:
    static constexpr EventType<route::BarrierFormation> SELECT_BARRIER_FRIEND{"selectBarrierFriend"};

    Play();

    void initData(const PlayArgs& args);

protected:
    void initContent() override;

private:
    void choose(const Ref<model::FriendObj>& helper);

    PlayArgs args_;
    bool hasChosen_ = false;
};

}  // namespace velmor::ui
