#pragma once

#include "velmor/ui/friend/PlayerList.h"

namespace velmor::ui {

/// The requests tab: the players who want to be friends.
class ProposerList : public PlayerList {
public:
    explicit ProposerList(Size size);
};

}  // namespace velmor::ui
