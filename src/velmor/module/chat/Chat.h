#pragma once

#include "platform/value/Value.h"
#include "velmor/module/IModule.h"
#include "velmor/module/chat/ChatVO.h"

namespace velmor {
class GByteArray;
}

namespace velmor::model {

/// The chat lines received. The player's own count only once the server has sent them back.
class Chat : public IModule {
public:
    static constexpr std::string_view NAME = "Chat";

    using CreateRole = std::function<Ref<RoleObj>(int rid, const Value& data)>;

    void reset(CreateRole createRoleObj) { createRoleObj_ = std::move(createRoleObj); }
    void removeAll() override { *store_ = {}; }

    /// Decodes and files one incoming line. A body that ends early throws `PacketError` and files nothing.
    Ref<ChatObj> addChat(GByteArray& body);
    const Ref<ChatVO>& chatVO() const { return store_; }

private:
    Rows<ChatObj>* channelOf(int type);

    CreateRole createRoleObj_;
    Ref<ChatVO> store_ = make<ChatVO>();
};

}  // namespace velmor::model
