/*
 * Draws one chat line as a row: the sender's picture, a bar with level and name, the text and a
 * menu button. The constructor builds the parts once, and drawItem fills them for whichever line
 * the row is given. System lines go without picture and button. A private line's caption depends
 * on whether the player sent it, which is told by comparing the sender's Rid with playerRid_.
 */
#include "velmor/ui/chat/ChatItem.h"

#include "component/ComponentFactory.h"
#include "component/layout/HBox.h"
#include "core/text/Langage.h"
#include "velmor/module/card/CardObj.h"
#include "velmor/module/role/RoleObj.h"
#include "velmor/ui/chat/ChatList.h"
#include "velmor/ui/widget/LevelUI.h"

namespace velmor::ui {
namespace {

constexpr int kTextSystem = 2067;
constexpr int kTextToPlayer = 3386;
constexpr int kTextFromPlayer = 3387;

constexpr double kHeadSize = 76;
constexpr double kTextLeft = 90;
constexpr double kMenuRoom = 60;
constexpr Size kNameBar{250, 32};
constexpr double kContentHeight = 70;

bool isSystemLine(const model::ChatObj& line) {
    return line.type == model::ChatObj::SYSTEM_WORLD_TYPE || line.type == model::ChatObj::SYSTEM_GLOBAL_TYPE;
}

}  // namespace

ChatItem::ChatItem(double w, double h, int playerRid) : GListItem(w, h), playerRid_(playerRid) {
    addHead();
    addNameBar();
    // The width leaves out the 90 to the left of the text and 60 for the menu button: a row 500
    // wide gives the text 350.
    content_ = addChild(getTrueTypeLabel({}, "g_font1012_l", w - kTextLeft - kMenuRoom, kContentHeight),
                        {.left = kTextLeft + 4, .top = kNameBar.height + 2});
    content_->setWordWrap(true);
    menuButton_ = addChild(getIconButton("more_btn", {"icon_+_2"}, owned(&ChatItem::askForMenu)),
                           {.right = 16, .verticalCenter = 0});
    addChild(getScale9Image("line_1", {34, 0, 1, 4}, w), {.left = 0, .bottom = 0});
    // Names and lines come from other players: whatever their length, they stay on their own row.
    setClipRect(Rect{0, 0, w, h});
}

void ChatItem::addHead() {
    head_ = addChild(make<AnchorBox>(kHeadSize, kHeadSize), {.left = 4, .top = 8});
    head_->addChild(getColorImageLoader(0xFF000000, kHeadSize - 4, kHeadSize - 4), kCentered);
    picture_ = head_->addChild(getImageLoader({}, kHeadSize - 4, kHeadSize - 4), kCentered);
    head_->addChild(getImage("border_31"), kCentered);
}

void ChatItem::addNameBar() {
    addChild(getScale9Image("bar_8", {78, 0, 3, 36}, kNameBar.width, kNameBar.height), {.left = kTextLeft, .top = 0});
    const auto row = addChild(make<HBox>(6, VAlign::Middle, 0, kNameBar.height), {.left = kTextLeft + 14, .top = 0});
    level_ = row->addChild(make<LevelUI>());
    name_ = row->addChild(getTrueTypeLabel({}, "g_font1022_l"));
    // Names are shown as plain characters, so markup in one is not interpreted.
    name_->setHtml(false);
}

void ChatItem::drawItem(const Ref<model::ChatObj>& line) {
    // roleObj is dereferenced for system lines too, so a line must have one whatever its type.
    const model::RoleObj& sender = *line->roleObj;
    const bool isSystem = isSystemLine(*line);
    head_->setVisible(!isSystem);
    picture_->setSource(sender.Captain ? sender.Captain->ResourceId.get() : "");
    level_->setLevel(sender.Level);
    name_->setText(captionOf(*line));
    // Only system lines are read as HTML. The mode is set on each draw and before the text, so it
    // does not depend on the line drawn before.
    content_->setHtml(isSystem);
    content_->setText(line->content);
    menuButton_->setVisible(!isSystem && sender.Rid != playerRid_);
}

std::string ChatItem::captionOf(const model::ChatObj& line) const {
    const model::RoleObj& sender = *line.roleObj;
    // The system test comes first, so neither kind of system line reaches the sender's name.
    if (isSystemLine(line)) return tr(kTextSystem);
    if (line.type != model::ChatObj::CHAT_PRIVATE_TYPE) return sender.Name;
    if (sender.Rid != playerRid_) return tr(kTextFromPlayer, sender.Name);
    // A line does not name its receiver, so the present target stands in.
    return tr(kTextToPlayer, ChatList::privateObj.value_or(route::ChatTarget{}).nickName);
}

void ChatItem::askForMenu(GButton& button) {
    // The position is the middle of the button in global coordinates, so the receiver need not
    // know where the row lies; a button 40 by 40 starts from its local point 20, 20.
    bubble(SHOW_MENU, {data(), button.localToGlobal({button.width() / 2, button.height() / 2})});
}

}  // namespace velmor::ui
