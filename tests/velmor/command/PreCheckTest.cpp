/*
 * Asks PreCheckTable whether a request is stopped before it goes out, and compares the answer with
 * the alert the player would see. ask hands the question to outcome, which folds the returned flag
 * and the recorded alerts into one string. The checks in a test build on each other: gold, items
 * and cards given earlier stay, so moving a line can change which condition stops the request
 * first. The CardRepliesTest cases use the same fixture to feed replies into ReplyTable.
 */
#include <fmt/format.h>

#include "core/Hub.h"
#include "core/text/Langage.h"
#include "support/BelongingsTest.h"
#include "velmor/CheckCardProperty.h"
#include "velmor/Config.h"
#include "velmor/command/net/PreCheckTable.h"
#include "velmor/command/net/ReplyTable.h"
#include "velmor/events/AlertEvent.h"
#include "velmor/events/CardEvent.h"
#include "velmor/events/EnterType.h"
#include "velmor/module/staticData/CoefObj.h"
#include "velmor/module/user/DayObj.h"
#include "velmor/module/user/User.h"

namespace velmor {
namespace {

class PreCheckTest : public BelongingsTest {
protected:
    /// "sent", "silent", or the kind and text of the one alert.
    std::string outcome(const std::function<bool()>& stops) {
        // The record grows through the whole test, so only the difference belongs to this call.
        const std::size_t before = alerts.size();
        const bool isStopped = stops();
        // A stopped request may raise one alert at most, and a request let through must raise
        // none.
        EXPECT_LE(alerts.size() - before, isStopped ? 1U : 0U);
        if (!isStopped) return "sent";
        return alerts.size() == before ? "silent" : fmt::format("{}: {}", alerts.back().kind.name, alerts.back().text);
    }
    std::string ask(std::string_view method, const Value::List& args = {}) {
        return outcome([&] { return hub<PreCheckTable>().stops(method, args); });
    }

    // Builds the expected text through tr as well, so a test names a text id and its arguments and
    // does not depend on the wording.
    template <class... Args>
    static std::string alert(const char* kind, int textId, const Args&... args) {
        return fmt::format("{}: {}", kind, tr(textId, args...));
    }
    static std::string toast(int textId) { return alert("OPERATING_TIPS", textId); }
    static std::string noGold() { return alert("GO_MALL", 3403, tr(7480)); }
    static std::string noDiamonds(int price) { return alert("TOPUP_TIPS", 3353, price); }
    static Value ids(Value::List list) { return Value::list(std::move(list)); }

    // A reference to the growing record, so alerts raised later show up in it.
    const std::vector<AlertRequest>& alerts = record(ALERT_SHOW_VIEW);
};

TEST_F(PreCheckTest, DevouringAndSelling) {
    givePiece("hat", {101, 0, 1, 0, 0});
    giveCard("a", {kGreenHero, 0});
    giveCard("capped", {kGreenHero, expAt(80)});
    // Has the same experience as "capped" and differs in its definition alone, which decides
    // between texts 3390 and 3389 below.
    giveCard("final", {kGreenHero + 1, expAt(80)});
    giveCard("dressed", {kGreenHero, 0, 0, 0, 0, 0, 0, "hat"});
    const auto pet = giveCard("pet", {kFodderPet, 0});

    EXPECT_EQ(ask("card.devour", {"capped", ids({"pet"})}), toast(3390));
    EXPECT_EQ(ask("card.devour", {"final", ids({"pet"})}), toast(3389));
    EXPECT_EQ(ask("card.devour", {"a", ids({})}), toast(3223));
    // Seven ids are too many, even when they all name the same card.
    EXPECT_EQ(ask("card.devour", {"a", ids(Value::List(7, "pet"))}), toast(3221));
    // An id that is not held stops the request without a word, and does so ahead of the alert for
    // the dressed card.
    EXPECT_EQ(ask("card.devour", {"a", ids({"dressed", "gone"})}), "silent");
    EXPECT_EQ(ask("card.devour", {"a", ids({"dressed"})}), toast(3506));
    // Exactly the price of one fodder card: "pet" alone can be paid for, and the second card
    // pushes the sum beyond the gold.
    player->Gold->Num = pet->DevourGold;
    EXPECT_EQ(ask("card.devour", {"a", ids({"pet"})}), "sent");
    EXPECT_EQ(ask("card.devour", {"a", ids({"pet", "capped"})}), noGold());

    EXPECT_EQ(ask("card.sell", {ids({})}), toast(3017));
    // One dressed card is enough to stop the whole list, although "a" could go.
    EXPECT_EQ(ask("card.decomposition", {ids({"a", "dressed"})}), alert("OPERATING_TIPS", 3406, "Bram"));
    EXPECT_EQ(ask("card.sell", {ids({"a"})}), "sent");
}

TEST_F(PreCheckTest, Evolving) {
    givePiece("hat", {101, 0, 1, 0, 0});
    giveCard("young", {kBlueHero, 0, 0, 0, 0, 0, 0, "hat"});
    giveCard("luck", {kBlueHero, expAt(30)});
    giveCard("items", {kGreenHero, expAt(15)});

    EXPECT_EQ(ask("card.evolution", {"gone", ids({}), 0}), "silent");
    // The level is checked before the gold, which is missing here too; "luck" has the level and so
    // gets as far as the gold.
    EXPECT_EQ(ask("card.evolution", {"young", ids({}), 0}), alert("OPERATING_TIPS", 3418, 30));
    EXPECT_EQ(ask("card.evolution", {"luck", ids({}), 0}), noGold());
    player->Gold->Num = 1e6;
    EXPECT_EQ(ask("card.evolution", {"luck", ids({"young"}), 0}), alert("WARNING_TIPS", 3393));
    // "consumed" is not a held card, yet the request goes out, whereas card.devour stops at an
    // unknown id.
    EXPECT_EQ(ask("card.evolution", {"luck", ids({"consumed"}), 99}), "sent");
    backpack.updateItemObj(10006, 1);
    // Item 10006 alone is not enough: the alert stays until 10011 has been added as well.
    EXPECT_EQ(ask("card.evolution", {"items", ids({}), 0}), alert("GO_PVE", 3391, "Sprout"));
    backpack.updateItemObj(10011, 2);
    EXPECT_EQ(ask("card.evolution", {"items", ids({}), 0}), "sent");
}

TEST_F(PreCheckTest, CastingAndConverting) {
    const auto leader = giveCard("both", {kOrangeLeader, 0});
    // These two cards are made from the leader's own T and S definitions, so they already stand on
    // one path and are turned away from the other.
    giveCard("onT", {leader->SoulTCardObj->Cid.get(), 0});
    giveCard("onS", {leader->SoulSCardObj->Cid.get(), 0});
    giveCard("onlyS", {kHeroBeforeS, 0});
    // Changes the shared definition, and the place of this line matters: "both" was made before it
    // and still needs its item, while "noItem" is made after it and needs none.
    definitions.getCardConfigObj(kOrangeLeader)->TEvolveNeedItemList = "0";
    giveCard("noItem", {kOrangeLeader, 0});

    EXPECT_EQ(ask("card.casting", {"onS", "T"}), toast(3416));
    EXPECT_EQ(ask("card.casting", {"onT", "S"}), toast(3415));
    // A T path that asks for no item is left to the server to judge, as is one that the card lacks.
    EXPECT_EQ(ask("card.casting", {"noItem", "T"}), "sent");
    EXPECT_EQ(ask("card.casting", {"onlyS", "T"}), "sent");
    // A path that is neither T nor S stops without an alert.
    EXPECT_EQ(ask("card.casting", {"both", "X"}), "silent");
    // The T path asks for the item first and for the gold after it, so adding the item moves the
    // check on to the next alert.
    EXPECT_EQ(ask("card.casting", {"both", "T"}), alert("GO_PVE", 3403, "Dew Soul"));
    backpack.updateItemObj(10027, 5);
    EXPECT_EQ(ask("card.casting", {"both", "T"}), noGold());

    // The S path asks for honour first and for the rank after it. The amount of 10000 settles the
    // first, so the next alert is about the rank alone.
    EXPECT_EQ(ask("card.casting", {"both", "S"}), alert("GO_PVP_MALL", 3403, tr(7504)));
    EXPECT_EQ(alerts.back().itemId, 10025);
    player->Honour->Num = 10000;
    EXPECT_EQ(ask("card.casting", {"both", "S"}), alert("GO_PVP_MALL", 3464, tr(leader->SoulNeedRankHonourName)));
    player->setRank(3);
    EXPECT_EQ(ask("card.casting", {"both", "S"}), "sent");

    EXPECT_EQ(ask("card.transformation", {"both"}), noDiamonds(Config::getGameConfig("Orange_BlushMoney")));
}

TEST_F(PreCheckTest, EquipmentAndItems) {
    // With no equipment at all there is nothing to clean up; the same call passes once pieces are
    // there.
    EXPECT_EQ(ask("equipment.cleanup"), toast(3462));
    givePiece("a", {101, 0, 0, 1, 1});
    givePiece("capped", {101, 100'000'000, 0, 0, 2});
    EXPECT_EQ(ask("equipment.cleanup"), "sent");
    EXPECT_EQ(ask("equipment.devour", {"capped", ids({"a"})}), toast(2017));
    EXPECT_EQ(ask("equipment.devour", {"a", ids({})}), toast(3264));
    EXPECT_EQ(ask("equipment.devour", {"a", ids(Value::List(7, "capped"))}), toast(3263));
    EXPECT_EQ(ask("equipment.sell", {ids({"capped", "a"})}), toast(3438));

    player->Gold->Num = 1000;
    EXPECT_EQ(ask("item.synthesis", {10006, 0}), toast(3512));
    EXPECT_EQ(ask("item.synthesis", {10006, 2}), "sent");
    EXPECT_EQ(ask("item.synthesis", {10006, 3}), toast(2015));
    // Nine are one short of the ten asked for.
    backpack.updateItemObj(10100, 9);
    EXPECT_EQ(ask("item.luckyegg", {10}), alert("GO_MALL", 3403, "Lucky Hammer"));
    EXPECT_EQ(ask("item.useItem", {10200}), alert("GO_MALL", 3403, "Exp Elixir"));
    EXPECT_EQ(ask("card.getCardBuff", {"a"}), alert("GO_PVE_MALL", 3403, "Rune"));
    // The alert carries the item's id besides the text, so both have to be checked.
    EXPECT_EQ(alerts.back().itemId, 10026);
}

TEST_F(PreCheckTest, FeesBeginWhenTheFreeUsesAreGone) {
    model::DayObj& day = *player->dayObj;
    // These counters hold the uses left: at 1 the request is still free, at 0 it costs diamonds.
    for (const auto& [method, left] : {std::pair{"pk.abattoirPk", &day.abattoirCount},
                                       {"pk.domainPk", &day.qzlyCount},
                                       {"card.getCaptainBuff", &day.captainSkillCount}}) {
        *left = 1;
        EXPECT_EQ(ask(method), "sent");
        *left = 0;
        // Only the kind is compared, because each method has its own price.
        EXPECT_TRUE(ask(method).starts_with("TOPUP_TIPS")) << method;
    }

    Config::getCoefConfig("GoldTree_Times")->Param1 = 2;
    // This counter holds the uses made, unlike the ones above. With two free uses, 1 still passes;
    // at 2 the next use is the third and costs (2 + 1) * Param1.
    day.supplicationCount = 1;
    EXPECT_EQ(ask("role.tree"), "sent");
    day.supplicationCount = 2;
    EXPECT_EQ(ask("role.tree"), noDiamonds(3 * Config::getCoefConfig("GoldTree_Money")->Param1));

    Config::getCoefConfig("Tower_ResetNum")->Param1 = 3;
    Config::getCoefConfig("Tower_ResetNum")->Param2 = 1;
    // One reset is free and three are allowed. The first goes out, the second and third ask for
    // the second price, 20, and the fourth meets the limit of 3, whatever the player could pay.
    for (const std::string& expected :
         {std::string("sent"), noDiamonds(20), noDiamonds(20), alert("OPERATING_TIPS", 3394, 3)}) {
        EXPECT_EQ(outcome([&] { return CheckCardProperty::resetTower(*player, {10, 20}, 2); }), expected);
        day.resetCount += 1;
    }

    EXPECT_EQ(ask("boss.inspire", {1, "Gold"}), noGold());
    EXPECT_EQ(ask("boss.inspire", {1, "Money"}), noDiamonds(Config::getCoefConfig("WorldBoss_MoneyInspire")->Param1));
    // A kind that is neither Gold nor Money has no price to check and goes out.
    EXPECT_EQ(ask("boss.inspire", {1, "Luck"}), "sent");
}

TEST_F(PreCheckTest, TheRolesLimits) {
    player->dayObj->getSalaryCount = 1;
    // A count equal to the limit is already used up.
    player->dayObj->fiendGiveStaminaCount = Config::getGameConfig("GetStaminaNum");
    player->FriendSize = 0;
    EXPECT_EQ(ask("role.getWage"), toast(2050));
    EXPECT_EQ(ask("friend.getStamina"), toast(2074));
    EXPECT_EQ(ask("friend.agreeRequest"), alert("GO_MALL", 3458));
    EXPECT_EQ(ask("role.getCodeGif", {""}), toast(3616));
    // Only an empty code is stopped. A blank is not trimmed away, so it goes out.
    EXPECT_EQ(ask("role.getCodeGif", {" "}), "sent");

    player->setRank(2);
    // Both kinds of honour count together: the sum is now exactly UpgradeHonour, which is enough,
    // and one less is not.
    player->Honour->Num = player->UpgradeHonour - player->PveHonour;
    EXPECT_EQ(ask("role.upRank"), "sent");
    player->Honour->Num -= 1;
    EXPECT_NE(ask("role.upRank"), "sent");

    // After the logout there is no role to check against, and nothing goes out.
    facade.proxy<model::User>().removeAll();
    EXPECT_EQ(ask("role.upRank"), "silent");
}

using CardRepliesTest = PreCheckTest;

TEST_F(CardRepliesTest, OnlyASuccessfulEvolutionIsRevealed) {
    const auto card = giveCard("a", {kBlueHero + 1, 0});
    giveCard("copy", {kBlueHero, 0});
    const auto& routes = record(ENTER);
    const auto evolve = [](int success) {
        return hub<ReplyTable>().handle("card.evolution", Value::map({{"evolution", success}, {"cardId", "a"}}));
    };

    // A failed evolution still delivers its result, but without a card, so a listener has to test
    // cardObj before using it.
    EXPECT_EQ(evolve(0).result(CARD_EVOLVED)->cardObj, nullptr);
    EXPECT_EQ(alerts.at(0).text, tr(2043));
    EXPECT_TRUE(routes.empty());

    // The delivered fodder is worked out for the card as it is after the evolution, and "copy" is
    // the held card that fits.
    EXPECT_EQ(idsOf(evolve(1).result(CARD_EVOLVED)->fodder.evoCardList), "copy");
    EXPECT_EQ(std::any_cast<route::ShowCard>(routes.at(0).body).cardConfigId, card->Cid);
}

TEST_F(CardRepliesTest, AReplyThatNamesNoHeldCardEndsQuietly) {
    const auto& routes = record(ENTER);
    // The first reply leaves the card out, and the second names one that is not held.
    for (const Value& reply : {Value::map({{"evolution", 1}}), Value::map({{"evolution", 1}, {"cardId", "gone"}})}) {
        const auto handle = [&](std::string_view method) { return hub<ReplyTable>().handle(method, reply); };
        EXPECT_FALSE(handle("card.evolution").result(CARD_EVOLVED));
        EXPECT_FALSE(handle("card.casting").result(CARD_CAST));
        EXPECT_FALSE(handle("card.devour").result(CARD_DEVOURED));
        // There is no result to look at here: the call must not throw, and the check after the
        // loop shows that it opened no route.
        handle("card.transformation");
    }
    EXPECT_TRUE(routes.empty());
}

TEST_F(CardRepliesTest, ADrawnSkillIsPassedOnOnlyWhenItIsKnown) {
    constexpr int kKnown = 1;
    constexpr int kUnknown = 999'999;
    // Passes the topic itself, because its name picks the handler and its type picks the result. A
    // null result means that nothing was passed on.
    const auto isPassedOn = [](auto method, const char* field, const Value& id) {
        return hub<ReplyTable>().handle(method.name, Value::map({{field, id}})).result(method) != nullptr;
    };
    EXPECT_TRUE(isPassedOn(CAPTAIN_BUFF_DRAWN, "captainBuff", kKnown));
    EXPECT_FALSE(isPassedOn(CAPTAIN_BUFF_DRAWN, "captainBuff", kUnknown));
    // A known id in the wrong field counts as no id.
    EXPECT_FALSE(isPassedOn(CAPTAIN_BUFF_DRAWN, "cardId", kKnown));
    // An id sent as text is read as a number.
    EXPECT_TRUE(isPassedOn(CARD_BUFF_DRAWN, "cardBuff", std::to_string(kKnown)));
    EXPECT_FALSE(isPassedOn(CARD_BUFF_DRAWN, "cardBuff", kUnknown));
}

}  // namespace
}  // namespace velmor
