#pragma once

#include "velmor/events/EnterType.h"
#include "velmor/ui/base/SimplePopup.h"

namespace velmor::model {
class RoleObj;
struct ChatVO;
}  // namespace velmor::model

namespace velmor::ui {

class ChatList;

struct ChatArgs {
    Ref<model::RoleObj> role;
    Ref<model::ChatVO> chatVO;
    std::optional<route::ChatTarget> privateObj;  ///< Opens the private tab, addressed to that player.
};

/// The chat popup: a frameless box around the `ChatList`, whose events bubble through it.
class Chat : public SimplePopup {
public:
    Chat();

    void initData(const ChatArgs& args);
    /// A line has arrived, in whichever channel.
    void showChatContent();
    /// Does nothing while the panel holds the popup open.
    void remove() override;

private:
    Ref<DisplayObject> createBackground() override { return nullptr; }
    void initContent() override;

    ChatArgs args_;
    Ref<ChatList> panel_;
    bool isRemove_ = true;
};

}  // namespace velmor::ui
