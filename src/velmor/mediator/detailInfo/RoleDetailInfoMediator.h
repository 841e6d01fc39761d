#pragma once

#include "velmor/mediator/base/SingleMediator.h"
#include "velmor/ui/detailInfo/RoleDetailInfo.h"

namespace velmor {

/// Serves the popup of any other player, and that of a friend.
class RoleDetailInfoMediator : public MediatorOf<ui::RoleDetailInfo> {
public:
    using MediatorOf::MediatorOf;

protected:
    void onRegister() override;

private:
    void deleteFriend(int rid);
};

}  // namespace velmor
