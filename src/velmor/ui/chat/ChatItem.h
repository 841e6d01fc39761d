#pragma once

#include "component/GListItem.h"
#include "velmor/module/chat/ChatObj.h"

namespace velmor {
class GButton;
class GImageLoader;
class GLabel;
}  // namespace velmor

namespace velmor::ui {

class LevelUI;

struct ChatMenuRequest {
    Ref<model::ChatObj> line;
    Point center;  ///< Of the row's menu button, on the stage.
};

/// One chat line. What players wrote, their names included, is drawn literally; system lines are markup.
class ChatItem : public GListItem<model::ChatObj> {
public:
    static constexpr EventType<ChatMenuRequest> SHOW_MENU{"showMenu"};

    ChatItem(double w, double h, int playerRid);

private:
    void addHead();
    void addNameBar();
    void drawItem(const Ref<model::ChatObj>& line) override;
    std::string captionOf(const model::ChatObj& line) const;
    void askForMenu(GButton& button);

    int playerRid_;
    Ref<AnchorBox> head_;
    Ref<GImageLoader> picture_;
    Ref<LevelUI> level_;
    Ref<GLabel> name_;
    Ref<GLabel> content_;
    Ref<GButton> menuButton_;
};

}  // namespace velmor::ui
