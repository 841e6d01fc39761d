#include "velmor/module/chat/Chat.h"

#include "platform/text/Utf8.h"
#include "service/GByteArray.h"

namespace velmor::model {
namespace {

/// A line that a player wrote, as opposed to one of the server's own, which may be longer and hold markup.
bool isPlayersLine(int type) {
    return type == ChatObj::CHAT_WORLD_TYPE || type == ChatObj::CHAT_PRIVATE_TYPE || type == ChatObj::CHAT_GLOBAL_TYPE;
}

}  // namespace

Ref<ChatObj> Chat::addChat(GByteArray& body) {
    const auto line = make<ChatObj>();
    line->type = body.readShort();
    const int rid = body.readInt();
    const std::string name = body.readString();
    const int captain = parseInt(body.readString());
    const int exp = body.readInt();
    line->content = body.readString();
    // However long the socket lets a line be, no player can have written more.
    if (isPlayersLine(line->type)) line->content = cutToUtf16Length(line->content, ChatVO::kMaxLineLength);
    line->roleObj = createRoleObj_(rid, Value::map({{"Name", name}, {"Captain", captain}, {"Exp", exp}}));

    if (Rows<ChatObj>* channel = channelOf(line->type)) {
        channel->insert(channel->begin(), line);
        if (channel->size() > ChatVO::kMaxLines) channel->pop_back();
    }
    return line;
}

Rows<ChatObj>* Chat::channelOf(int type) {
    switch (type) {
        case ChatObj::CHAT_WORLD_TYPE:
        case ChatObj::SYSTEM_WORLD_TYPE: return &store_->worldList;
        case ChatObj::CHAT_PRIVATE_TYPE: return &store_->privateList;
        case ChatObj::CHAT_GLOBAL_TYPE:
        case ChatObj::SYSTEM_GLOBAL_TYPE: return &store_->globalList;
        default: return nullptr;
    }
}

}  // namespace velmor::model
