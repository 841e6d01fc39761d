#pragma once

#include "velmor/module/chat/ChatObj.h"

namespace velmor::ui {

enum class ChatTab { world, global, private_ };

/// The tab chosen last in the chat popup, kept for the whole run. The hall's ticker follows its channel.
inline ChatTab lastChatTab = ChatTab::world;

/// The type of the lines that players write on that tab.
constexpr int chatTypeOf(ChatTab tab) {
    switch (tab) {
        case ChatTab::global: return model::ChatObj::CHAT_GLOBAL_TYPE;
        case ChatTab::private_: return model::ChatObj::CHAT_PRIVATE_TYPE;
        default: return model::ChatObj::CHAT_WORLD_TYPE;
    }
}

}  // namespace velmor::ui
