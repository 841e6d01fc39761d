/*
 * Adds a row of four buttons below the card view that RoleDetailInfo builds. Each button turns
 * into a bubbling event that carries the friend's role id, and the listeners do the actual work.
 * Chat and fight also close the popup, while deleting asks first and accepting stamina leaves it
 * open.
 */
#include "velmor/ui/detailInfo/FriendDetailInfo.h"

#include "component/ComponentFactory.h"
#include "component/layout/HBox.h"
#include "core/text/Langage.h"
#include "velmor/events/AlertEvent.h"
#include "velmor/module/friend/FriendObj.h"

namespace velmor::ui {
namespace {

constexpr int kTextDelete = 3212;
constexpr int kTextChat = 3380;
constexpr int kTextFight = 3214;
constexpr int kTextAccept = 3207;
constexpr int kTextConfirmDelete = 3320;

// 60 more than the base's default of 530, which makes room for the button row.
constexpr double kHeight = 590;

}  // namespace

FriendDetailInfo::FriendDetailInfo() : RoleDetailInfo(kHeight) {}

void FriendDetailInfo::initContent() {
    // The base must run first: it sets the vertical layout and adds the cards, so the row lands
    // beneath them.
    RoleDetailInfo::initContent();
    const auto row = content().addChild(make<HBox>(30));
    const auto addButton = [&](int textId, std::string name, void (FriendDetailInfo::*press)()) {
        return row->addChild(getButton(tr(textId), std::move(name), owned(press), ButtonTheme::buttonB));
    };
    addButton(kTextDelete, "del_btn", &FriendDetailInfo::askToDelete);
    addButton(kTextChat, "chat_btn", &FriendDetailInfo::chat);
    addButton(kTextFight, "pk_btn", &FriendDetailInfo::fight);
    const auto accept = addButton(kTextAccept, "accept_btn", &FriendDetailInfo::acceptStamina);
    // Sets the state from the present value; the watcher below then follows later changes, so the
    // button goes dead once GiveStamina drops to 0.
    accept->setEnabled(role().GiveStamina != 0);
    watch(role().GiveStamina, [accept](int given) { accept->setEnabled(given != 0); });
}

void FriendDetailInfo::askToDelete() {
    raiseAlert(*this, {.kind = AlertEvent::WHETHER, .text = tr(kTextConfirmDelete), .onYes = owned([this] {
                                                                                        bubble(DEL_FRIEND, role().Rid);
                                                                                    })});
}

void FriendDetailInfo::chat() {
    bubble(PRIVATE_CHAT, {.nickName = role().Name, .rid = role().Rid});
    remove();
}

void FriendDetailInfo::fight() {
    bubble(PK_FRIEND, role().Rid);
    remove();
}

void FriendDetailInfo::acceptStamina() {
    bubble(GET_STAMINA, role().Rid);
}

}  // namespace velmor::ui
