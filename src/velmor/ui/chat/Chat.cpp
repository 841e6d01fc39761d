/*
 * Wraps the chat panel in a popup, built from the data that initData stores beforehand.
 */
#include "velmor/ui/chat/Chat.h"

#include "velmor/module/role/RoleObj.h"
#include "velmor/ui/chat/ChatList.h"

namespace velmor::ui {
namespace {

constexpr Size kSize{595, 465};

}  // namespace

Chat::Chat() : SimplePopup(kSize.width, kSize.height, {.isShowClose = false}) {
    listen(*this, ChatList::IS_REMOVE, [this](bool mayClose) { isRemove_ = mayClose; });
}

void Chat::initData(const ChatArgs& args) {
    args_ = args;
    if (!args.privateObj) return;
    lastChatTab = ChatTab::private_;
    // Shared with the chat rows, and filled before initContent builds the panel.
    ChatList::privateObj = args.privateObj;
}

void Chat::initContent() {
    panel_ = content().addChild(make<ChatList>(args_.role->Rid, args_.chatVO, content().width(), content().height()));
}

void Chat::showChatContent() {
    if (panel_) panel_->showLines();
}

void Chat::remove() {
    // isRemove_ starts out true and follows the last IS_REMOVE event.
    if (isRemove_) SimplePopup::remove();
}

}  // namespace velmor::ui
