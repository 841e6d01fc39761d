/*
 * Opens the hall with a fresh player and checks its map, badges, drawer and chat ticker by
 * touching it as a player would. The constructor prepares tables, user and arguments, and open()
 * is left to each test so that data can be sent beforehand. Afterwards the tests change the
 * objects held in args and expect the open hall to follow, while dispatched events are tallied by
 * counters. Map position and Config values are static and therefore shared beyond a single hall.
 */
#include "velmor/ui/hall/Hall.h"

#include "core/utils/CookieStore.h"
#include "support/KitTest.h"
#include "velmor/Config.h"
#include "velmor/events/AlertEvent.h"
#include "velmor/events/HallEvent.h"
#include "velmor/events/NetEvent.h"
#include "velmor/events/UserEvent.h"
#include "velmor/module/email/EmailVO.h"
#include "velmor/module/item/ItemObj.h"
#include "velmor/module/role/RoleObj.h"
#include "velmor/module/staticData/ConfigExpObj.h"
#include "velmor/module/staticData/StaticData.h"
#include "velmor/module/staticData/TimingAwardObj.h"
#include "velmor/module/task/TaskData.h"
#include "velmor/module/user/User.h"
#include "velmor/ui/chat/ChatTab.h"
#include "velmor/ui/hall/Map.h"

namespace velmor::ui {
namespace {

using model::ChatObj;
using model::TimingAwardObj;

class HallTest : public KitTest {
protected:
    HallTest() {
        CookieStore::init("test");
        loadAssets({"image/goods/goods.atf", "image/goods/goods.xml", "sound/interface/hallMusic.mp3"});
        loadTables();
        auto& user = facade.proxy<model::User>();
        // The user proxy is given a promotion handler that does nothing, so changing levels in
        // these tests triggers no further action. The role must be initialised after this, because
        // the arguments below take it from the proxy.
        user.reset([](const model::Promotion&) {});
        user.createUser();
        const Value fields = Value::map({{"Rid", 7}, {"Camp", 1}, {"Exp", 0}, {"Rank", 1}, {"PayNum", 0}});
        facade.send(INIT_ROLE_INFO, Value::map({{"initRole", fields}}));
        args = {.role = user.playerRoleObj(),
                .emailVO = make<model::EmailVO>(),
                .taskData = make<model::TaskData>(),
                .staticObj = make<model::StaticObj>(),
                .timedAwards = {make<TimingAwardObj>(), make<TimingAwardObj>()},
                .luckyHammer = make<model::ItemObj>(user.playerRoleObj()->Gold->ConfigObj, 0)};
    }

    void open() {
        hall->initData(args);
        stage->addChild(hall);
        loop.step();
    }

    // The table runs from the highest level down. With 100 entries, level 100 is index 0 and level
    // 1 is index 99; a level of 0 or above the table's size makes at() throw.
    void setLevel(int level) {
        const auto& highestFirst = facade.proxy<model::StaticData>().getExpList();
        args.role->setExp(highestFirst.at(highestFirst.size() - level)->PlayerTotalExp);
    }

    // Bounds without a reference object are used directly as touch positions by the tests below.
    // The named object must be present.
    Point middleOf(std::string_view name) const { return find(name)->boundsIn(nullptr).center(); }

    bool shows(std::string_view name, std::string_view texture) const {
        const auto textures = shownTextures(*find(name));
        return std::find(textures.begin(), textures.end(), texture) != textures.end();
    }

    // Joins the texts of all visible labels in child order with nothing between them. A hidden
    // container yields an empty string, whatever it holds.
    static std::string shownText(const DisplayObject& object) {
        if (!object.isVisible()) return {};
        if (const auto* label = dynamic_cast<const Label*>(&object)) return label->text();
        std::string text;
        if (const auto* container = dynamic_cast<const DisplayObjectContainer*>(&object)) {
            for (const auto& child : container->children()) text += shownText(*child);
        }
        return text;
    }

    /// The first container below `object` that cuts what it shows.
    static const DisplayObjectContainer* clippingIn(const DisplayObject& object) {
        // The object itself is tested first and then its children, depth first. The result is null
        // if nothing clips.
        const auto* container = dynamic_cast<const DisplayObjectContainer*>(&object);
        if (!container) return nullptr;
        if (container->clipRect()) return container;
        for (const auto& child : container->children()) {
            if (const auto* found = clippingIn(*child)) return found;
        }
        return nullptr;
    }

    void say(int type, std::string content) {
        ChatObj line;
        line.type = type;
        line.content = std::move(content);
        hall->showChatContent(line);
    }

    HallArgs args;
    Ref<Hall> hall = make<Hall>();
};

TEST_F(HallTest, TheMapStaysWithinItsPictureAndObeysTheTutorial) {
    open();
    drag({300, 560}, {500, 560});
    EXPECT_EQ(Map::mapX, 0);
    drag({900, 250}, {100, 250});
    // The picture is 1500 wide and the stage 1136, so the map may move left by 364 at most.
    EXPECT_EQ(Map::mapX, 1136 - 1500);

    stage->dispatch(HallEvent::MAP_MOVE, {600, 0, 101, 50});
    // The target's middle is 600 + 50.5 = 650.5 and the stage's is 568. The difference of -82.5
    // loses its fraction and becomes -82.
    EXPECT_EQ(Map::mapX, -82);
    stage->dispatch(HallEvent::MAP_LOCK, true);
    drag({900, 250}, {800, 250});
    EXPECT_EQ(Map::mapX, -82);

    // The static padding is put back before the check, so later tests see the usual value.
    // Centring the target would need 568 - 1450 = -882, which is held at the limit, now 69 further
    // left.
    const int usualCut = std::exchange(Config::PADDING_R, 69);
    stage->dispatch(HallEvent::MAP_MOVE, {1400, 0, 100, 50});
    Config::PADDING_R = usualCut;
    EXPECT_EQ(Map::mapX, 1136 - 1500 - 69);
}

// Three units sideways already count as dragging the map, while ten units downwards still count as
// a tap on the building.
TEST_F(HallTest, OnlyASidewaysMoveKeepsABuildingShut) {
    open();
    const int& opened = count(*hall, HallEvent::ALTAR);
    const Point altar = middleOf("altar");
    drag(altar, {altar.x - 3, altar.y});
    EXPECT_EQ(opened, 0);
    drag(altar, {altar.x, altar.y + 10});
    EXPECT_EQ(opened, 1);
}

TEST_F(HallTest, ABuildingIsMarkedOnlyAtItsOpeningLevel) {
    open();
    const int opening = Config::getGameConfig("Arena_Level");
    // The levels just below and just above are tried as well, since the mark must vanish again
    // once the opening level has passed.
    for (const int level : {opening - 1, opening, opening + 1}) {
        setLevel(level);
        EXPECT_EQ(shows("arena", "open"), level == opening) << level;
    }
}

TEST_F(HallTest, BadgesAndGlowsFollowWhatWaits) {
    open();
    args.taskData->taskNewCount = 1;
    EXPECT_TRUE(shows("task_box", "icon_tips"));
    EXPECT_FALSE(shows("friend_box", "icon_tips"));

    for (const auto& award : args.timedAwards) award->state = TimingAwardObj::YES;
    // One award is still to be collected and the other is taken, which is enough for the glow. It
    // goes out only when both are taken.
    args.timedAwards[1]->state = TimingAwardObj::RECEIVE;
    EXPECT_TRUE(shows("timingAward_box", "honour_upgrade"));
    args.timedAwards[0]->state = TimingAwardObj::RECEIVE;
    EXPECT_FALSE(shows("timingAward_box", "honour_upgrade"));

    args.role->Honour->Num = args.role->UpgradeHonour;
    // The honour now exceeds what the rank asks for, so the icon appears. Raising the rank removes
    // it.
    args.role->Honour->Num += 1;
    EXPECT_TRUE(find("icon_honour"));
    args.role->setRank(2);
    EXPECT_FALSE(find("icon_honour"));
}

TEST_F(HallTest, AShortPressOnStaminaOpensTheMallAndALongOneExplains) {
    open();
    const int& malls = count(*hall, HallEvent::MALL);
    const int& tips = count(*hall, EventType<>{AlertEvent::OPERATING_TIPS.name});
    // The limit between a short and a long press lies between these two times. The count of malls
    // stays at 1 in the second round, so a long press must not open the mall as well.
    for (const auto& [milliseconds, expectedTips] : {std::pair{450, 0}, {550, 1}}) {
        stage->touchBegan(middleOf("icon_stamina"));
        loop.advance(milliseconds);
        stage->touchEnded(middleOf("icon_stamina"));
        EXPECT_EQ(malls, 1);
        EXPECT_EQ(tips, expectedTips);
    }
}

TEST_F(HallTest, TheDrawerShowsUseAndIgnoresTouchesOutsideWhileItOpens) {
    // The day's use is sent before the hall opens, so the drawer has to show data that arrived
    // earlier.
    facade.send(UPDATE_DAY_DATA, Value::map({{"base", Value::map({{"0", 1}, {"1", 1}})}}));
    open();
    tap("show_btn");
    // This touch falls outside the drawer while it is still sliding and must not close it. The
    // same touch after the slide does, further down.
    stage->tap({1000, 220});
    loop.advance(1200);
    ASSERT_TRUE(find("getGold_row"));
    EXPECT_TRUE(shows("getGold_row", "icon_tick"));
    EXPECT_NE(shownText(*find("card_row")).find("1/"), std::string::npos);
    EXPECT_TRUE(shownText(*find("area_row")).ends_with(std::to_string(Config::getGameConfig("Domain_Level"))));

    stage->tap({1000, 220});
    loop.advance(600);
    EXPECT_FALSE(find("getGold_row"));
}

TEST_F(HallTest, AGoButtonTappedDuringTheSlideClosesTheDrawerForGood) {
    open();
    const int& wages = count(*hall, HallEvent::GET_GOLD);
    tap("show_btn");
    loop.advance(300);
    tap("go_btn");
    loop.advance(600);
    stage->tap({1000, 220});
    loop.advance(600);
    EXPECT_EQ(wages, 1);
    EXPECT_FALSE(find("getGold_row"));
    // The later touch outside must neither bring the drawer back nor move it again, so the button
    // rests at its starting place.
    EXPECT_EQ(find("show_btn")->x(), 0);
}

TEST_F(HallTest, TheTickerShowsTheNewestLineOfTheChosenChannel) {
    open();
    const DisplayObject& ticker = *find("showChat_btn")->parent();
    say(ChatObj::CHAT_PRIVATE_TYPE, "secret");
    EXPECT_EQ(shownText(ticker), "");

    for (const char* line : {"one", "two", "three"}) say(ChatObj::CHAT_WORLD_TYPE, line);
    // The first line appears at once, and the other two arrive while it is showing. When its time
    // is up, "three" follows and "two" is dropped; after another 4600 milliseconds the ticker is
    // empty.
    for (const char* shown : {"one", "three", ""}) {
        EXPECT_EQ(shownText(ticker), shown);
        loop.advance(4600);
    }
}

TEST_F(HallTest, ALongChatLineStaysInsideTheTickersFrame) {
    open();
    say(ChatObj::CHAT_WORLD_TYPE, std::string(80, 'W'));
    loop.advance(600);
    const auto* window = clippingIn(*find("showChat_btn")->parent());
    ASSERT_TRUE(window);
    const Rect shown = window->boundsIn(nullptr);
    // The frame is the first child of the clipping container's parent, so the test depends on that
    // order of children.
    const Rect frame = window->parent()->children().front()->boundsIn(nullptr);
    // An empty region would pass the two checks below without showing any text.
    EXPECT_GT(shown.width, 0);
    EXPECT_GE(shown.x, frame.x);
    EXPECT_LE(shown.right(), frame.right());
}

}  // namespace
}  // namespace velmor::ui
