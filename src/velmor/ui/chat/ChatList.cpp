/*
 * Builds the chat panel and turns what the player does in it into bubbled events. Choosing a tab
 * leads to showTab, which records the channel in lastChatTab, points the list at that channel's
 * lines and rebuilds the input row. Both the tab and the private target live outside the instance,
 * so a new panel opens on the channel and target of the last one. A sent line leaves through
 * SEND_CHAT; nothing here adds it to the store.
 */
#include "velmor/ui/chat/ChatList.h"

#include "component/ComponentFactory.h"
#include "component/layout/HBox.h"
#include "core/text/Langage.h"
#include "platform/text/Utf8.h"
#include "velmor/events/AlertEvent.h"
#include "velmor/module/role/RoleObj.h"
#include "velmor/ui/base/VelmorCircleMenu.h"
#include "velmor/ui/chat/ChatItem.h"
#include "velmor/ui/widget/ShrinkToFit.h"
#include "velmor/ui/widget/StyledInput.h"
#include "velmor/ui/widget/TabRow.h"

namespace velmor::ui {
namespace {

constexpr int kTextView = 3261;
constexpr int kTextSend = 3377;
constexpr int kTextWorld = 3379;
constexpr int kTextPrivate = 3380;
constexpr int kTextPlaceholder = 3381;
constexpr int kTextGlobal = 3382;
constexpr int kTextTooLong = 3384;
constexpr int kTextNoTarget = 3385;

// How long the popup is kept from closing after a private chat was started from the menu.
constexpr double kHoldMilliseconds = 100;

constexpr Size kTabSize{134, 46};
constexpr double kInset = 15;
constexpr double kInputHeight = 47;
constexpr double kPublicInputWidth = 432;
constexpr double kPrivateInputWidth = 294;
constexpr double kInputGap = 6;
constexpr double kSendWidth = 107;
constexpr double kListHeight = 325;
constexpr double kRowHeight = 100;
constexpr double kRowGap = 6;

Ref<AnchorBox> createReceiverLabel() {
    // What the narrower private input leaves free: 432 - 294 - 6 = 132, so label, gap and input
    // together are as wide as the public input.
    constexpr double kRoom = kPublicInputWidth - kPrivateInputWidth - kInputGap;
    const auto& target = ChatList::privateObj;
    const auto box = make<AnchorBox>(kRoom, kInputHeight);
    const auto label = box->addChild(getTrueTypeLabel({}, "g_font1022_l"), {.right = 0, .verticalCenter = 0});
    // Nicknames are written by players, so markup is switched off before the text is set.
    label->setHtml(false);
    label->setText(target ? target->nickName + ": " : tr(kTextNoTarget));
    shrinkToFit(*label, kRoom);
    return box;
}

}  // namespace

ChatList::ChatList(int playerRid, Ref<model::ChatVO> chatVO, double w, double h)
    : AnchorBox(w, h), playerRid_(playerRid), chatVO_(std::move(chatVO)) {
    addTabs();
    frame_ = addChild(make<AnchorBox>(w, h - kTabSize.height), {.left = 0, .bottom = 0});
    frame_->addChild(getScale9Image("border_24", {71, 78, 4, 4}, w, frame_->height()));
    inputRow_ = frame_->addChild(make<HBox>(kInputGap, VAlign::Middle), {.left = kInset, .top = 13});
    addLineList();
    listen(*this, ChatItem::SHOW_MENU, &ChatList::showMenu);
    // Comes last: showTab fills lines_ and inputRow_, which must exist by then.
    tabs_->choose(static_cast<int>(lastChatTab));
}

void ChatList::addTabs() {
    tabs_ = addChild(make<TabRow>(4, ButtonTheme::buttonG, kTabSize, owned(&ChatList::showTab)),
                     {.left = kInset, .top = 0});
    // The tabs must be added in the order of ChatTab, since showTab casts the index to the enum
    // and choose gets the enum cast back.
    tabs_->addTab(tr(kTextWorld), "world_btn");
    tabs_->addTab(tr(kTextGlobal), "global_btn");
    tabs_->addTab(tr(kTextPrivate), "private_btn");
}

void ChatList::addLineList() {
    const double rowWidth = frame_->width() - 2 * kInset;
    lines_ = getList<model::ChatObj>(rowWidth, kListHeight, verticalLayout({.gap = kRowGap}));
    lines_->setRowType<ChatItem>(rowWidth, kRowHeight, playerRid_);
    frame_->addChild(lines_, {.left = kInset, .bottom = 8});
}

void ChatList::showTab(int index) {
    // Set before the two calls below, as both read the channel from here and not from a parameter.
    lastChatTab = static_cast<ChatTab>(index);
    showLines();
    fillInputRow();
}

void ChatList::showLines() {
    switch (lastChatTab) {
        case ChatTab::world: return lines_->setDataProvider(chatVO_->worldList);
        case ChatTab::global: return lines_->setDataProvider(chatVO_->globalList);
        case ChatTab::private_: return lines_->setDataProvider(chatVO_->privateList);
    }
}

// Builds the row anew for the current channel. A draft in the old input is dropped with it, and
// the receiver label is made from privateObj as it is now.
void ChatList::fillInputRow() {
    inputRow_->removeChildAll();
    const bool isPrivate = lastChatTab == ChatTab::private_;
    if (isPrivate) inputRow_->addChild(createReceiverLabel());
    input_ = inputRow_->addChild(createInput(isPrivate ? kPrivateInputWidth : kPublicInputWidth));
    inputRow_->addChild(getButton(tr(kTextSend), "send_btn", owned(&ChatList::sendLine), ButtonTheme::buttonB,
                                  kSendWidth, kInputHeight));
}

Ref<TextInput> ChatList::createInput(double w) {
    const auto input = getTextInput("chat_input", "textInput_C", w, kInputHeight);
    // The placeholder is ordinary text in the field, so whoever reads the field must compare
    // against it, as sendLine does. The two listeners below take it out on focus and put it back
    // when the field is left empty.
    input->setText(tr(kTextPlaceholder));
    TextInput& field = *input;
    field.listen(field, TextInput::FOCUS_IN, [&field] {
        if (field.text() == tr(kTextPlaceholder)) field.setText("");
    });
    field.listen(field, TextInput::FOCUS_OUT, [&field] {
        if (field.text().empty()) field.setText(tr(kTextPlaceholder));
    });
    return input;
}

void ChatList::sendLine() {
    // 0 stands for no target. That stops a line on the private tab alone; on the other tabs the
    // value is sent along as it is.
    const int targetRid = privateObj ? privateObj->rid : 0;
    if (lastChatTab == ChatTab::private_ && targetRid == 0) {
        return raiseTip(*this, tr(kTextNoTarget));
    }
    const std::string content = input_->text();
    if (content.empty() || content == tr(kTextPlaceholder)) return;
    // Counted in UTF-16 units, so an emoji outside the basic plane counts as two. A line of
    // exactly the maximum passes; a longer one stays in the field to be shortened.
    if (utf16Length(content) > model::ChatVO::kMaxLineLength) return raiseTip(*this, tr(kTextTooLong));

    bubble(SEND_CHAT, {.type = chatTypeOf(lastChatTab), .content = content, .rid = playerRid_, .trid = targetRid});
    // Left empty, not reset to the placeholder, so that the player can type on; the focus-out
    // listener restores it.
    input_->setText("");
}

void ChatList::showMenu(const ChatMenuRequest& request) {
    // Copied out of the request, because the menu's callbacks run later, when the request may be
    // gone.
    const route::ChatTarget sender{request.line->roleObj->Name, request.line->roleObj->Rid};
    if (sender.rid == playerRid_) return;
    std::vector<CircleMenuItem> items;
    // On the global tab the menu offers no private chat, just the view of the sender.
    if (lastChatTab != ChatTab::global) {
        items.push_back({tr(kTextPrivate), "privateUser_btn", owned([this, sender] { startPrivateChat(sender); })});
    }
    items.push_back({tr(kTextView), "viewUser_btn", owned([this, sender] { bubble(VIEW_USER, sender.rid); })});
    addChild(make<VelmorCircleMenu>(items, globalToLocal(request.center)));
}

void ChatList::startPrivateChat(const route::ChatTarget& target) {
    // Must precede the choice of the tab, whose input row shows this name.
    privateObj = target;
    tabs_->choose(static_cast<int>(ChatTab::private_));
    // The touch that chose the menu item may lie outside the popup, and must not close it.
    bubble(IS_REMOVE, false);
    after(kHoldMilliseconds, [this] { bubble(IS_REMOVE, true); });
}

}  // namespace velmor::ui
