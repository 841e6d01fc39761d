#pragma once

#include "component/GList.h"
#include "velmor/events/EnterType.h"
#include "velmor/module/chat/ChatVO.h"
#include "velmor/ui/chat/ChatTab.h"

namespace platform {
class TextInput;
}

namespace velmor {
class HBox;
}

namespace velmor::ui {

class TabRow;
struct ChatMenuRequest;

struct OutgoingLine {
    int type = 0;
    std::string content;
    int rid = 0;
    int trid = 0;  ///< The private target's role id, on every channel; 0 without one.
};

/// The chat panel: a tab for each channel, the input row and the channel's lines.
class ChatList : public AnchorBox {
public:
    static constexpr EventType<OutgoingLine> SEND_CHAT{"sendChat"};
    /// With the sender's role id.
    static constexpr EventType<int> VIEW_USER{"viewUser"};
    /// Whether the popup may close.
    static constexpr EventType<bool> IS_REMOVE{"isRemove"};

    /// Who receives private lines. It is kept from one opening to the next, until logout.
    static inline std::optional<route::ChatTarget> privateObj;

    ChatList(int playerRid, Ref<model::ChatVO> chatVO, double w, double h);

    /// Shows the chosen channel as the store has it now.
    void showLines();

private:
    void addTabs();
    void addLineList();
    void showTab(int index);
    void fillInputRow();
    Ref<TextInput> createInput(double w);
    void sendLine();
    void showMenu(const ChatMenuRequest& request);
    void startPrivateChat(const route::ChatTarget& target);

    int playerRid_;
    Ref<model::ChatVO> chatVO_;
    Ref<TabRow> tabs_;
    Ref<AnchorBox> frame_;
    Ref<HBox> inputRow_;
    Ref<TextInput> input_;
    Ref<GList<model::ChatObj>> lines_;
};

}  // namespace velmor::ui
