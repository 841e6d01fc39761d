#pragma once

#include "velmor/ui/friend/PlayerList.h"

namespace platform {
class TextInput;
}

namespace velmor::ui {

/// The search tab: a name to look for, and the players found.
class FindList : public AnchorBox {
public:
    FindList(int playerRid, Size size);

    PlayerList& results() const { return *results_; }

private:
    void addHeader();
    void search();

    Ref<TextInput> input_;
    Ref<PlayerList> results_;
};

}  // namespace velmor::ui
