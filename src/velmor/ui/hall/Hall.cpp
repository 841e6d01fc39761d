/*
 * Builds the hall screen from its panels and answers what reaches the screen itself: a request for
 * the player's figures, which opens a popup, and a chat line, which may go on to the ticker. All
 * panels draw on one set of arguments, and the two counters made here follow their counts through
 * watches, so nothing has to refresh them from outside.
 */
#include "velmor/ui/hall/Hall.h"

#include "component/ComponentFactory.h"
#include "component/layout/HBox.h"
#include "velmor/Config.h"
#include "velmor/module/item/ItemObj.h"
#include "velmor/module/role/RoleObj.h"
#include "velmor/ui/chat/ChatTab.h"
#include "velmor/ui/hall/ChatBar.h"
#include "velmor/ui/hall/DayFinish.h"
#include "velmor/ui/hall/LeftRole.h"
#include "velmor/ui/hall/Map.h"
#include "velmor/ui/hall/Nav.h"
#include "velmor/ui/hall/RoleInfoPopup.h"
#include "velmor/ui/hall/WeightList.h"

namespace velmor::ui {
namespace {

constexpr double kDrawerTop = 220;

template <class Count>
Ref<GLabel> createCounter(const char* name, const Observable<Count>& count) {
    const auto label = getLabel(Value(count.get()).asText(), "g_font1007_l");
    label->setName(name);
    // The callback holds the label by plain reference, so it adds no second owner to the object on
    // which it is registered.
    label->watch(count, [&label = *label](Count value) { label.setText(Value(value).asText()); });
    return label;
}

Ref<Control> createTeamReadout(const model::RoleObj& role) {
    const auto row = make<HBox>(20, VAlign::Middle);
    row->setFirstGap(2);
    row->setLastGap(2);
    row->addChild(getImage("icon_leadership"));
    row->addChild(createCounter("leadership", role.Leadership->Num));
    row->addChild(getImage("icon_formation_attack"));
    row->addChild(createCounter("combat", role.Combat));
    return row;
}

}  // namespace

void Hall::initData(const HallArgs& args) {
    setX(Config::PADDING_L);
    setHeight(Config::SWF_H);

    const double rightEdge = Config::PADDING_R;
    addChild(make<Map>(*args.role));
    addChild(make<Nav>(*args.taskData, *args.staticObj), {.right = rightEdge + 5, .bottom = 0});
    addChild(createTeamReadout(*args.role), {.right = rightEdge + 5, .bottom = 85});
    addChild(make<LeftRole>(args.role), {.left = 5, .top = 5});
    addChild(make<WeightList>(args), {.right = rightEdge + 8, .top = 10});
    addChild(make<DayFinish>(args.role))->setY(kDrawerTop);
    chatBar_ = addChild(make<ChatBar>(), {.left = 5, .bottom = 5});

    // The portrait's event bubbles, so the hall can catch it without keeping a handle to the
    // panel.
    listen(*this, LeftRole::SHOW_ROLE_INFO,
           [](const Ref<model::RoleObj>& role) { make<RoleInfoPopup>(role)->addPopUp(); });
}

void Hall::showChatContent(const model::ChatObj& line) {
    // chatBar_ is null until initData() has run. Lines of other channels are dropped, not kept for
    // a later change of tab.
    if (line.type == chatTypeOf(lastChatTab)) chatBar_->setText(line.content);
}

}  // namespace velmor::ui
