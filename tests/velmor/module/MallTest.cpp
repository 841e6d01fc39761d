/*
 * Checks the VIP levels, the stock and prices of the mall, and the conditions a purchase must
 * meet. MallTest builds on VipTest because privileges change both the configured limits and the
 * prices. Tests log a player in, alter role or day data as the server would, and then read the
 * live lists or send BUY_ITEM. A purchase ends either in an alert or in a web request, so walking
 * through the alerts in turn shows the order of the conditions.
 */
#include "velmor/module/mall/Mall.h"

#include "support/PlayerTest.h"
#include "velmor/Config.h"
#include "velmor/events/AlertEvent.h"
#include "velmor/events/MallEvent.h"
#include "velmor/events/NetEvent.h"
#include "velmor/module/card/ConfigCardObj.h"
#include "velmor/module/item/Item.h"
#include "velmor/module/mall/MallObj.h"
#include "velmor/module/staticData/StaticData.h"
#include "velmor/module/vip/VIP.h"

namespace velmor::model {
namespace {

class VipTest : public PlayerTest {
protected:
    int payFor(int level) const { return vip.getVipObjByLevel(level)->PayNum; }

    VIP& vip = facade.proxy<VIP>();
};

TEST_F(VipTest, FindsTheLevelOfATopUpAndItsSuccessor) {
    EXPECT_EQ(vip.getVipObj(payFor(3))->BaseId, 3);
    // One unit short of level 3 is level 2, whose successor is 3. A negative sum gives the entry
    // before level 1, and the highest level is its own successor.
    EXPECT_EQ(vip.getVipObj(payFor(3) - 1)->nextVipObj->BaseId, 3);
    EXPECT_EQ(vip.getVipObj(payFor(10) + 1)->nextVipObj->BaseId, 10);
    EXPECT_EQ(vip.getVipObj(-1)->nextVipObj->BaseId, 1);
    EXPECT_EQ(vip.getVipObjByLevel(11), vip.getVipList().back());
}

TEST_F(VipTest, PrivilegesReplaceEachOtherAndEndAtLogout) {
    // Held by reference, so it shows the coefficient as privileges change it; basePulls is the
    // copy to compare with.
    const int& pulls = Config::getCoefConfig("GoldTree_Times")->Param1;
    const int basePulls = pulls;
    const int baseMakes = Config::getGameConfig("Equipment_Count");
    const RoleObj& player = logIn({{"PayNum", payFor(1)}});
    EXPECT_EQ(player.ArenaNOCD, 1);

    updateRole({{"PayNum", payFor(4)}});
    updateDay({{"5", 0}});
    // Only level 4's bonus is on top of the base. Had level 1's stayed, the sum would be too high,
    // and ArenaNOCD would not have returned to 0.
    EXPECT_EQ(pulls, basePulls + player.vipObj->TreeNum);
    EXPECT_EQ(player.dayObj->equipmentCount.get(), baseMakes + player.vipObj->MakeNum);
    EXPECT_EQ(player.ArenaNOCD, 0);

    vip.removeAll();
    // The bonuses are written into the shared configuration, so they must be taken back at logout
    // or the next player would start with them.
    EXPECT_EQ(pulls, basePulls);
    EXPECT_EQ(Config::getGameConfig("Equipment_Count"), baseMakes);
}

TEST_F(VipTest, TheFriendLimitAndTheWageFollowLaterChanges) {
    const RoleObj& player = logIn({{"PayNum", payFor(1)}});
    // The gold is altered before the update that brings rank 2, so that the wage is worked out
    // from 333.
    player.getRankHonourObj(2)->Gold = 333;
    updateRole({{"Exp", expOf(20)}, {"FriendNum", 5}, {"Rank", 2}});
    EXPECT_EQ(player.RankWage, 349);

    updateDay({{"19", Value::map({{"Shop_BuyStamina", 1}})}});  // applies the privileges again
    // The level's extra friends count once although the privileges have been applied again; adding
    // them to the previous limit would count them twice.
    EXPECT_EQ(player.FriendSize.get(), player.ExpObj->FriendLimit + 5 + player.vipObj->FriendNum);
}

class MallTest : public VipTest {
protected:
    // Sets today's count for the key; it does not add to an earlier one.
    void boughtToday(const std::string& key, int count) { updateDay({{"19", Value::map({{key, count}})}}); }

    /// The kind of alert that stops the purchase, or the method that it is ordered by.
    std::string_view buy(const Purchase& purchase) {
        const std::size_t alertsBefore = alerts.size();
        const std::size_t requestsBefore = requests.size();
        facade.send(BUY_ITEM, purchase);
        // Both lists are live, so comparing their sizes shows that the message had exactly one
        // outcome.
        EXPECT_EQ(alerts.size() + requests.size(), alertsBefore + requestsBefore + 1);
        return alerts.size() > alertsBefore ? alerts.back().kind.name : requests.back().protocol;
    }

    Mall& mall = facade.proxy<Mall>();
    // Initialised from mall, so it must stay declared after it.
    const DiamondLists& lists = mall.mallDiamondList();
    const std::vector<AlertRequest>& alerts = record(ALERT_SHOW_VIEW);
    const std::vector<WebRequest>& requests = record(WEB_REQUEST);
};

TEST_F(MallTest, EveryTabIsStockedAndWhatPacksHoldIsMarked) {
    const RoleObj& player = logIn({{"Camp", 2}});
    for (const auto& tab : mall.mallBadgeList()) EXPECT_FALSE(tab.empty());
    for (const auto& tab : mall.mallTList()) EXPECT_FALSE(tab.empty());
    // The player is in camp 2, so the rank is shown by the second of its two names.
    EXPECT_EQ(mall.mallSList()[1].at(0)->RankLimit, player.getRankHonourObj(29)->RankName2);
    ASSERT_EQ(lists.goods.size(), 6u);
    EXPECT_EQ(lists.goods[0]->Tips, "+60 stamina");
    EXPECT_TRUE(lists.packs.at(0)->isBuy && lists.packs[0]->itemList.at(0).item->IsBuy);
}

TEST_F(MallTest, ACardOnSaleKeepsItsNameAsItStands) {
    logIn();
    const Ref<ConfigCardObj> card = mall.mallBadgeList().at(0).at(0)->BuyObj;
    card->Name = "kael";
    // Setting the role again refills the mall, which picks up the changed name without altering
    // its lower case.
    mall.setPlayerRoleObj(facade.proxy<User>().playerRoleObj());
    EXPECT_EQ(mall.mallBadgeList().at(0).at(0)->Name, "kael");
}

TEST_F(MallTest, PricesFollowTodaysPurchases) {
    logIn();
    const MallObj& stamina = *lists.goods.at(0);
    const int base = stamina.BadgeNum;
    // The price stays at the base for a count of 0 or 1 and then doubles: 2 gives twice, 3 four
    // times. The final 0 shows that it also comes down again.
    for (const auto& [count, factor] : {std::pair{1, 1}, {2, 2}, {3, 4}, {0, 1}}) {
        boughtToday(stamina.BaseId, count);
        EXPECT_EQ(stamina.BadgeNum.get(), base * factor) << count;
    }
    const Ref<CoefObj> gold = Config::getCoefConfig("Shop_BuyGold2");
    boughtToday(gold->BaseId, 3);
    // Gold rises in equal steps instead: three purchases add three times Param2 to Param1.
    EXPECT_EQ(lists.goods[2]->BadgeNum.get(), gold->Param1 + 3 * gold->Param2);

    // A level gained during play still takes its free purchases off before the mall prices.
    updateRole({{"PayNum", payFor(2)}});
    boughtToday(stamina.BaseId, 4);
    // Four purchases cost what two did before, so this level takes two off the count.
    EXPECT_EQ(stamina.BadgeNum.get(), base * 2);
}

TEST_F(MallTest, DiamondsBuyGoodsAndPacksWithinTheirLimits) {
    logIn();
    const Purchase goods{.type = MallType::diamond, .mallObj = lists.goods.at(0)};
    updateRole({{"Money", goods.mallObj->BadgeNum - 1}});
    EXPECT_EQ(buy(goods), "TOPUP_TIPS");
    // Exactly the price is enough; one less asks for a top-up.
    updateRole({{"Money", goods.mallObj->BadgeNum.get()}});
    EXPECT_EQ(buy(goods), "shop.buyCoef");
    EXPECT_EQ(requests.back().data, Value::List{"Shop_BuyStamina"});

    const Ref<GiftObj> kit = lists.limitedPacks.back();
    const Purchase pack{.type = MallType::gift, .giftObj = kit};
    // The pack now fails on level, daily limit and diamonds at once. Each update below removes one
    // obstacle, which shows that they are tested in that order.
    boughtToday(std::to_string(kit->BaseId), kit->Num);
    EXPECT_EQ(buy(pack), "GO_PVE");
    updateRole({{"Exp", expOf(kit->SaleLv)}});
    EXPECT_EQ(buy(pack), "OPERATING_TIPS");
    // An empty list clears the day's counts, so the limit no longer stands in the way.
    updateDay({{"19", Value::list()}});
    EXPECT_EQ(buy(pack), "TOPUP_TIPS");
    updateRole({{"Money", kit->Buy.get()}});
    EXPECT_EQ(buy(pack), "shop.buyGift");
}

TEST_F(MallTest, TheAltarAsksForItsCurrencyBeforeTheLevel) {
    logIn();
    const Purchase forBadges{.type = MallType::card, .mallObj = mall.mallBadgeList()[0].at(0)};
    EXPECT_EQ(buy(forBadges), "GO_PVE_MALL");
    EXPECT_EQ(alerts.back().itemId, 10021);

    const Ref<MallObj> champion = mall.mallSList()[0].at(0);
    const Purchase forHonour{.type = MallType::card, .mallObj = champion};
    EXPECT_EQ(buy(forHonour), "GO_PVP_MALL");
    const std::string tooLittleHonour = alerts.back().text;
    updateRole({{"Honour", champion->BadgeNum.get()}});
    EXPECT_EQ(buy(forHonour), "GO_PVP_MALL");
    // Lack of honour and lack of rank raise the same kind of alert, so the text is what proves
    // that the check has moved on to the rank.
    EXPECT_NE(alerts.back().text, tooLittleHonour);
    updateRole({{"Rank", 23}});
    EXPECT_EQ(buy(forHonour), "OPERATING_TIPS");
    updateRole({{"Exp", expOf(champion->LevelLimit)}});
    EXPECT_EQ(buy(forHonour), "shop.buyCard");
}

TEST_F(MallTest, ACurrencyTheBackpackKeepsNoCountOfIsLacking) {
    logIn();
    const MallObj& row = *mall.mallBadgeList()[0].at(0);
    const auto entry = make<MallObj>();
    entry->BaseId = row.BaseId;
    entry->BuyObj = row.BuyObj;
    // A separate entry priced at 1 shows that the refusal is due to the currency and not to a high
    // price. The backpack holds no object for 10001, and that has to count as having none of it.
    entry->BadgeNum = 1;
    entry->CurrencyObj = facade.proxy<Item>().getItemConfigObj(10001);
    EXPECT_EQ(buy({.type = MallType::card, .mallObj = entry}), "GO_PVE_MALL");
    EXPECT_EQ(alerts.back().itemId, 10001);
}

}  // namespace
}  // namespace velmor::model
