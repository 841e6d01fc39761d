/*
 * Lets the player choose a game server and bubbles SERVER_LOGIN for it. Server shows one panel at
 * a time: first RecommendServer, which offers the suggested server, then ServerList once a touch
 * on the server box bubbles SHOW_SERVER_LIST. Both panels get the same handler, so each way of
 * choosing ends in Server::choose, which adds the user's token. ServerItem draws a server's row,
 * both inside the list and alone for the last server.
 */
#include "velmor/ui/server/Server.h"

#include "component/ButtonTheme.h"
#include "component/ComponentFactory.h"
#include "component/layout/HBox.h"
#include "component/layout/VBox.h"
#include "core/text/Langage.h"
#include "platform/display/Quad.h"
#include "velmor/Config.h"
#include "velmor/module/server/ServerObj.h"
#include "velmor/module/user/UserObj.h"
#include "velmor/utils/TouchUtil.h"

namespace velmor::ui {
namespace {

using model::ServerObj;
using ServerHandler = Callback<const Ref<ServerObj>&>;

constexpr int kTextEnter = 3003;
constexpr int kTextChangeServer = 3114;
constexpr int kTextLastServer = 3115;
constexpr int kTextAllServers = 3116;
constexpr int kTextTestMark = 3344;

constexpr Size kRowSize{380, 40};
constexpr double kListPanelWidth = 580;

// How a server state is shown: the id of its text and the colour for both the name and that text.
struct StateLook {
    int text;
    std::uint32_t color;
};

// Recommended and new servers share a colour and differ in their text. A state without a case of
// its own falls to the last look.
StateLook lookOf(model::ServerState state) {
    switch (state) {
        case model::ServerState::recommended: return {3131, 0x12ED12};
        case model::ServerState::new_: return {3130, 0x12ED12};
        case model::ServerState::normal: return {3132, 0xEDCB12};
        default: return {3133, 0xED1212};
    }
}

// Test users see the test mark in brackets directly behind the name of every server.
std::string titleOf(const ServerObj& server, bool isTestUser) {
    return isTestUser ? server.Name + "(" + tr(kTextTestMark) + ")" : server.Name;
}

// The frame is the first child, so what callers add afterwards lies on top of it.
Ref<AnchorBox> framedBox(double width, double height) {
    const auto box = make<AnchorBox>(width, height);
    box->addChild(getScale9Image("border_15", {12, 13, 2, 5}, width, height));
    return box;
}

// One row of a server. The constructor creates the parts and drawItem fills them, so the same row
// can be drawn again for another server; drawItem therefore has to set everything that depends on
// the server.
class ServerItem : public GListItem<ServerObj> {
public:
    explicit ServerItem(bool isTestUser) : GListItem(kRowSize.width, kRowSize.height), isTestUser_(isTestUser) {
        const auto title = addChild(make<HBox>(5, VAlign::Middle), {.left = 10, .verticalCenter = 0});
        name_ = title->addChild(getLabel({}, "g_font1028_l"));
        roleMark_ = title->addChild(getImage("icon_tips"));
        state_ = addChild(getLabel({}, "g_font1028_l"), {.right = 10, .verticalCenter = 0});
        addChild(make<Quad>(kRowSize.width, kRowSize.height, 0))->setAlpha(0.1);
        addChild(getScale9Image("line_2", {106, 0, 2, 2}, kRowSize.width), {.bottom = 0});
    }

    void drawItem(const Ref<ServerObj>& server) override {
        const StateLook look = lookOf(server->State);
        name_->setText(titleOf(*server, isTestUser_));
        name_->setColor(look.color);
        // The mark shows on servers where roleObj holds a value and must be hidden again on the
        // others.
        roleMark_->setVisible(server->roleObj.has_value());
        state_->setText(tr(look.text));
        state_->setColor(look.color);
    }

private:
    bool isTestUser_;
    Ref<GLabel> name_;
    Ref<GImage> roleMark_;
    Ref<GLabel> state_;
};

// The first panel. A touch on the box asks for the list, while the button enters the suggested
// server at once.
class RecommendServer : public VBox {
public:
    static constexpr EventType<> SHOW_SERVER_LIST{"showServerList"};

    RecommendServer(const ServerArgs& args, const ServerHandler& choose) : VBox(30, HAlign::Center) {
        const auto box = addChild(framedBox(400, 70));
        box->addChild(getLabel(titleOf(*args.suggested, args.user->isTestUser), "g_font1032_l"),
                      {.left = 20, .verticalCenter = 0});
        box->addChild(getLabel(tr(kTextChangeServer), "g_font1007_l"), {.right = 20, .verticalCenter = 0});
        onTouchEnd(*box, owned([this] { bubble(SHOW_SERVER_LIST); }));

        // Holds copies of the handler and the server, because the constructor's references may be
        // gone by the time of the press.
        const auto enter = [choose, server = args.suggested] { choose(server); };
        addChild(getButton(tr(kTextEnter), "enterGame_btn", owned(enter), ButtonTheme::buttonB, 150));
    }
};

// The second panel: the server played last, if there is one, above the list of all servers.
class ServerList : public VBox {
public:
    ServerList(const ServerArgs& args, const ServerHandler& choose) : VBox(10, HAlign::Center) {
        // Without a last server the whole section is left out, as lastServerRow reads through the
        // pointer.
        if (args.last) addSection(120, kTextLastServer, lastServerRow(args, choose));
        addSection(358, kTextAllServers, allServers(args, choose));
    }

private:
    void addSection(double height, int title, const Ref<Control>& content) {
        const auto box = addChild(framedBox(kListPanelWidth, height));
        const auto column = box->addChild(make<VBox>(15, HAlign::Center), {.horizontalCenter = 0, .top = 15});
        column->addChild(getLabel(tr(title), "g_font1000_l"));
        column->addChild(content);
    }

    Ref<Control> lastServerRow(const ServerArgs& args, const ServerHandler& choose) {
        // This row belongs to no list, so it is drawn and given its touch handler by hand.
        const auto row = make<ServerItem>(args.user->isTestUser);
        row->drawItem(args.last);
        onTouchEnd(*row, owned([choose, server = args.last] { choose(server); }));
        return row;
    }

    Ref<Control> allServers(const ServerArgs& args, const ServerHandler& choose) {
        list_ = getList<ServerObj>(400, 280, verticalLayout({.gap = 5, .horizontalAlign = HAlign::Center}));
        // The rows keep a plain bool, so a later change of the flag does not reach their titles.
        list_->setRowType<ServerItem>(args.user->isTestUser.get());
        list_->setDataProvider(args.servers);
        list_->onSelect(owned([this, choose](const Ref<ServerObj>& server) {
            choose(server);
            list_->clearSelection();  // so that the same row can be chosen again
        }));
        return list_;
    }

    // Kept so that the selection handler can clear the selection.
    Ref<GList<ServerObj>> list_;
};

}  // namespace

void Server::initData(const ServerArgs& args) {
    // Must come before the panels, which are built from args_; choose() reads the user from it
    // later as well.
    args_ = args;
    setData(getTexture("login_background"));
    addBackButton();
    showPanel(make<RecommendServer>(args_, owned(&Server::choose)));
    // Listens on the screen itself, which the event reaches by bubbling up from the panel. The
    // panel can thus be replaced without touching this listener.
    listen(*this, RecommendServer::SHOW_SERVER_LIST, &Server::showServerList);
}

void Server::addBackButton() {
    addChild(getButton({}, "back_btn", owned([this] { bubble(BACK); }), ButtonTheme::buttonB, 65, 60,
                       {.left = Config::PADDING_L + 5, .top = 5}, getImage("icon_arrows")));
}

void Server::showPanel(const Ref<Control>& panel) {
    // There is no panel yet on the first call. Later the old one goes before the new one takes its
    // place at the bottom.
    if (panel_) panel_->removeFromParent();
    panel_ = addChild(panel, {.horizontalCenter = 0, .bottom = 25});
}

// Goes one way: nothing on this screen brings the first panel back.
void Server::showServerList() {
    showPanel(make<ServerList>(args_, owned(&Server::choose)));
}

void Server::choose(const Ref<ServerObj>& server) {
    bubble(SERVER_LOGIN, {.token = args_.user->token, .rid = server->rid(), .serverID = server->id});
}

}  // namespace velmor::ui
