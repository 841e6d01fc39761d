/*
 * Covers the reading of the static tables and the lookups built on them. Tests either load the
 * sample tables as they are or replace single config texts and read the whole set again. The
 * Config functions answer from this proxy through hooks that are installed on loading. The later
 * tests check the grouping of rows and the values computed from config entries.
 */
#include "velmor/module/staticData/StaticData.h"

#include "support/GameTest.h"
#include "velmor/Config.h"
#include "velmor/module/staticData/ConfigExpObj.h"
#include "velmor/module/staticData/TopUpObj.h"

namespace velmor::model {
namespace {

class StaticDataTest : public GameTest {
protected:
    // Works on a fresh copy of the sample tables, so tables that are not named keep their sample
    // text and one test's replacements do not reach another.
    void readWith(const std::map<std::string, std::string>& replacements) {
        ConfigTables tables = sampleTables();
        for (const auto& [name, text] : replacements) tables.config[name] = text;
        data.reset(tables);
    }

    StaticData& data = facade.proxy<StaticData>();
};

TEST_F(StaticDataTest, TheHandOutReadsTheSampleTablesAndInstallsTheHooks) {
    loadTables();
    EXPECT_TRUE(data.isInit());
    // The experience list runs from the highest level down: level 80 is first, and the row that
    // needs no experience is last.
    EXPECT_EQ(data.getExpList().front()->BaseId, 80);
    EXPECT_EQ(data.getExpList().back()->PlayerTotalExp, 0);

    // The change is visible through Config at once, so the hook reads the live data and not a copy
    // taken on loading.
    data.setConfigValue("InitStamina", 77);
    EXPECT_EQ(Config::getGameConfig("InitStamina"), 77);
    EXPECT_EQ(Config::getCoefConfig("GoldTree_Full")->Param1, 8);
    // The two lookups differ on a missing name: a coefficient gives null, which callers must
    // check, while a game value throws.
    EXPECT_EQ(Config::getCoefConfig("absent"), nullptr);
    EXPECT_THROW(Config::getGameConfig("absent"), DataFault);
}

TEST_F(StaticDataTest, ABadRowStopsTheReading) {
    // A race row with three columns is too short and throws. Tables read before it, such as the
    // experience list, stay filled; later ones stay empty, and isInit() remains false.
    EXPECT_THROW(readWith({{"race", "1,2,3"}}), DataFault);
    EXPECT_FALSE(data.isInit());
    EXPECT_FALSE(data.getExpList().empty());
    EXPECT_TRUE(data.getTimingAwardList().empty());
}

TEST_F(StaticDataTest, GroupsOffersNamesAndGuideSteps) {
    // The last money column is the group, so offers 1 and 3 fall under "A". Empty name cells are
    // skipped, and the bare row "3" adds no name. Guide row 2 says "level" in lower case and is
    // not filed, which leaves two steps for level 5.
    readWith({{"money", "1,a,0,0,0,6.5,6.5,,0,0,A\r\n2,b,0,0,0,1,1,,0,0,B\r\n3,c,0,0,0,1,1,,0,0,A"},
              {"name", "1,Ash,,Ada\r\n2,,Bram,\r\n3"},
              {"guide", "1,Level,5,,,1,0,0\r\n2,level,5,,,1,0,0\r\n3,Level,5,,,1,0,0"}});

    const auto& offers = data.getTopupDict().at("A");
    ASSERT_EQ(offers.size(), 2u);
    EXPECT_EQ(offers[0]->Price, 6.5);
    // Price keeps the fraction of 6.5, while Money drops it.
    EXPECT_EQ(offers[0]->Money, 6);
    EXPECT_EQ(offers[1]->Id, "c");

    const NickNameList names = data.getNickNameList();
    EXPECT_EQ(names.surname, std::vector<std::string>{"Ash"});
    EXPECT_EQ(names.manName, std::vector<std::string>{"Bram"});
    EXPECT_EQ(names.womanName, std::vector<std::string>{"Ada"});

    EXPECT_TRUE(data.guide()->init.empty());
    EXPECT_EQ(data.guide()->level.at(5).size(), 2u);
}

TEST_F(StaticDataTest, PancratiumBracketsFollowTheLevel) {
    readWith({});
    EXPECT_FALSE(data.getArenaHonQuaConfig(0));
    // The pairs touch the bracket edges: 29 is the last level of bracket 1 and 30 the first of
    // bracket 2. Level 30 thus reads ArenaHonQua_MixedWeak2 and its General and Strong siblings.
    for (const auto& [level, bracket] : {std::pair{1, "1"}, {29, "1"}, {30, "2"}, {50, "3"}, {74, "4"}, {200, "5"}}) {
        const auto honour = [&, n = bracket](const char* room) {
            return data.getConfigValue(std::string("ArenaHonQua_Mixed") + room + n);
        };
        EXPECT_EQ(data.getArenaHonQuaConfig(level), (std::array{honour("Weak"), honour("General"), honour("Strong")}));
    }
}

TEST_F(StaticDataTest, BattlegroundAwardsNeedAKill) {
    readWith({{"config",
               "War_DailyGold,10000,\r\nWar_DailyGoldLv,100,\r\nWar_AttackGold,500,\r\n"
               "War_AttackHonour,30,\r\nWar_DefenseHonour,1,"}});
    // The arguments are level, kills and defences: 10000 + 10 * 100 + 1 * 500 + 2 = 11502.
    EXPECT_EQ(data.getBattlegroundAwardGold(10, 1, 2), 11502);
    // Three kills at 30 and two defences at 1 give 92. Without a kill the result is 0, however
    // many defences there were.
    EXPECT_EQ(data.getBattlegroundAwardHonour(3, 2), 92);
    EXPECT_EQ(data.getBattlegroundAwardGold(10, 0, 5), 0);
    EXPECT_EQ(data.getBattlegroundAwardHonour(0, 5), 0);
}

}  // namespace
}  // namespace velmor::model
