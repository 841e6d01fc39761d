/*
 * Logs the sample veteran in against the development server and checks what the reply leaves in
 * the client's models. Requests go out through the facade and the models are read afterwards, so
 * server and client rules are tested together. Tables have to be loaded before the login, because
 * the models link the player to table rows such as the VIP level and the experience row. Later
 * tests change the server's state first and then look for it in the models after another reply.
 */
#include "devserver/role/Role.h"
#include "velmor/events/LoginEvent.h"
#include "velmor/events/NetEvent.h"
#include "velmor/events/NotificationEvent.h"
#include "velmor/login/LoginRoadTest.h"
#include "velmor/module/activityList/ActivityList.h"
#include "velmor/module/backpack/Backpack.h"
#include "velmor/module/barrier/Barrier.h"
#include "velmor/module/card/CardObj.h"
#include "velmor/module/email/Email.h"
#include "velmor/module/equipList/EquipList.h"
#include "velmor/module/formation/Formation.h"
#include "velmor/module/mall/Mall.h"
#include "velmor/module/staticData/CoefObj.h"
#include "velmor/module/task/Task.h"
#include "velmor/module/tower/Tower.h"
#include "velmor/module/user/User.h"
#include "velmor/module/vip/VipObj.h"

namespace velmor::model {
namespace {

/// The whole sample pack through the hand-out, and the stand-in server's veteran through the role login.
class RoleLoginTest : public LoginRoadTest {
protected:
    RoleLoginTest() {
        loadTables();
        logIn();
    }

    // Also used after a wipe, so it creates the user anew before asking for the role.
    void logIn() {
        facade.proxy<User>().createUser();
        request(Protocol_AMF::roleLogin, {"veteran", "QN", devserver::Role::kVeteranId});
    }

    void request(std::string_view method, Value::List args) {
        facade.send(WEB_REQUEST, {.protocol = method, .data = std::move(args)});
        // Gives the reply time to arrive, so callers can assert on the models straight away.
        play(200);
    }

    // Both references are bound before the constructor body logs in, so the login has to fill
    // these objects in place; a replaced TaskData would leave quests pointing at the old one.
    const Barrier& campaign = facade.proxy<Barrier>();
    const TaskData& quests = *facade.proxy<Task>().taskData();
};

TEST_F(RoleLoginTest, TheHandOutNeedsEveryTable) {
    facade.send(REMOVE_ALL_DATA);
    for (const char* name :
         {"name",       "config",        "coef",   "rankhonour", "tower", "rankroom", "equipment", "equipmentexp",
          "exp",        "equipmentrate", "effect", "gift",       "money", "race",     "skill",     "item",
          "buffskill",  "buff",          "card",   "barrier",    "shop",  "quest",    "guide",     "activity",
          "bossreward", "luckyhammer",   "vip",    "time",       "boss"}) {
        // A fresh copy in each round, so exactly one table is missing at a time.
        ConfigTables tables = sampleTables();
        // Guards the list itself: a misspelt name would erase nothing, and the round would say
        // nothing about a missing table.
        EXPECT_FALSE(tables[name].empty()) << name;
        tables.config.erase(name);
        EXPECT_ANY_THROW(loadTables(tables)) << name;
    }
}

TEST_F(RoleLoginTest, TheReplyFillsEveryModel) {
    const Ref<RoleObj> player = facade.proxy<User>().playerRoleObj();
    ASSERT_TRUE(player);
    EXPECT_EQ(player->Level.get(), 60);
    EXPECT_EQ(player->BagSize.get(), 119 + player->BagNum);
    EXPECT_NE(player->RankName, 0);
    const VipObj& vip = *player->vipObj.get();
    EXPECT_EQ(vip.BaseId, 3) << "for the veteran's top-up";
    // The friend limit has two sources, the row of the player's level and the VIP level; a limit
    // of 40 with 10 from VIP gives 50.
    EXPECT_EQ(player->FriendSize.get(), player->ExpObj->FriendLimit + vip.FriendNum);
    const double wage = player->RankHonour->Gold;
    // Computed in double and converted once at the end, so a small percentage is not lost to
    // integer division: 50 gold with 15 percent is 57.5 before the conversion.
    EXPECT_EQ(player->RankWage, toInt(wage + wage * vip.WageAddition / 100));
    EXPECT_EQ(player->combatMaxSpeed, 3);
    EXPECT_GT(player->dayObj->arenaCount.get(), 0);
    EXPECT_EQ(facade.proxy<Backpack>().getItemObj(10006)->Num.get(), 30);

    const auto& equipment = facade.proxy<EquipList>();
    EXPECT_EQ(equipment.getEquipList().size() - equipment.getEquipBackpackList().size(), 6u);
    EXPECT_EQ(facade.proxy<Formation>().formationObj()->CardList.size(), 5u);
    EXPECT_EQ(player->Captain->Level.get(), 60);
    // BCombatObj holds the captain's own stats and ECombatObj adds the worn equipment, so a gap in
    // HP shows that equipment and cards were linked during the login.
    EXPECT_GT(player->Captain->ECombatObj.HP, player->Captain->BCombatObj.HP);

    EXPECT_TRUE(campaign.getGeneralBarrierList().at(5)->IsPass && !campaign.getGeneralBarrierList().at(7)->IsLock);
    EXPECT_TRUE(!campaign.getEliteBarrierList().at(2)->IsLock && campaign.getEliteBarrierList().at(3)->IsLock);
    // Elite level 2301 lies in the third elite stage, the last one open here.
    EXPECT_EQ(campaign.getLevelObj(2301)->surplusCount, 2);
    EXPECT_EQ(facade.proxy<Tower>().getTowerList().size(), 400u);
    for (const auto& list : quests.taskList) EXPECT_FALSE(list.empty());
    EXPECT_GT(quests.taskNewCount.get(), 0);
    EXPECT_EQ(facade.proxy<Email>().emailVO()->emailNewCount.get(), 1);
    EXPECT_EQ(facade.proxy<ActivityList>().getActivateActivityList().size(), 4u);
}

TEST_F(RoleLoginTest, ClearsAndClaimsReachTheModelsWithTheNextReply) {
    const auto& floated = record(ROLE_UPDATE_STAMINA);
    const auto& refusals = record(ALERT_SHOW_VIEW);  // the login's invitation to an event has passed
    // This changes only the server's record. The client learns of the clears from the reply to the
    // next request, which here is the quest claim.
    server.control("clear 1701 1702 1703");
    request(Protocol_AMF::taskFinish, {141});
    EXPECT_TRUE(campaign.getGeneralBarrierList().at(6)->IsPass);
    EXPECT_EQ(quests.taskDict.at(141)->State.get(), TaskObj::CLOSE);
    EXPECT_EQ(quests.taskDict.at(152)->Num.get(), 21);
    // Exactly one stamina notice of 10, so the reward is neither missed nor announced twice.
    EXPECT_EQ(floated, std::vector{10});
    EXPECT_TRUE(refusals.empty());

    // Claimed already, not finished, and behind an unclaimed link.
    for (const int quest : {141, 143, 102}) request(Protocol_AMF::taskFinish, {quest});
    EXPECT_EQ(refusals.size(), 3u);
}

/// The free stamina purchases of the VIP level come off today's count before the mall prices from it.
TEST_F(RoleLoginTest, AfterTheNextLoginTheMallAsksWhatTheServerCharges) {
    for (int bought = 0; bought < 5; ++bought) request(Protocol_AMF::buyCoef, {"Shop_BuyStamina"});
    // Drops the client's models while the server keeps the five purchases, so the price below has
    // to be rebuilt from the login reply.
    facade.send(REMOVE_ALL_DATA);
    logIn();

    const MallObj& stamina = *facade.proxy<Mall>().mallDiamondList().goods.at(0);
    const int price = stamina.BadgeNum;
    // Five purchases less three free ones leave a count of 2, which multiplies the base price:
    // with a Param1 of 20 the mall asks 40.
    EXPECT_EQ(price, 2 * Config::getCoefConfig("Shop_BuyStamina")->Param1) << "five bought, three of them free";
    const Ref<RoleObj> player = facade.proxy<User>().playerRoleObj();
    // Copied as a number before the purchase, because the reply changes the player's money.
    const int diamonds = player->Money->Num;
    request(Protocol_AMF::buyCoef, {"Shop_BuyStamina"});
    EXPECT_EQ(diamonds - player->Money->Num, price);
}

}  // namespace
}  // namespace velmor::model
