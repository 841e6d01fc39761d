/*
 * Checks how much a player puts into a card's growth: the lucky rocks staked for a chance of
 * success, and the cards picked as fodder. The rocks are tried without any player, on a made-up
 * chance formula. The choices run on cards given to the test's own player.
 */
#include "support/BelongingsTest.h"
#include "velmor/ui/card/LuckyRocks.h"
#include "velmor/ui/cardList/CardChoice.h"

namespace velmor {
namespace {

using ui::LuckyRocks;
using Notice = LuckyRocks::Notice;

/// 40%, 70%, 100% and 130% for one to four rocks.
LuckyRocks rocksOfAnIncompleteSet() {
    // The chance is in thousandths and its fraction is dropped: one rock gives 400.9, shown as
    // 40.0%, where rounding would show 40.1%. With no rocks the formula would give 100.9, but 0.0%
    // is shown.
    return {[](int rocks) { return 100.9 + 300 * rocks; }, false};
}

std::string shown(const LuckyRocks& rocks) {
    return std::to_string(rocks.itemNum()) + " " + rocks.chanceText();
}

TEST(LuckyRocksTest, AddingStopsAtCertaintyAndTheMostPassesIt) {
    LuckyRocks rocks = rocksOfAnIncompleteSet();
    EXPECT_EQ(shown(rocks), "0 0.0%");
    for (const char* expected : {"1 40.0%", "2 70.0%", "3 100.0%", "3 100.0%"}) {
        EXPECT_EQ(rocks.add(9), Notice::none);
        EXPECT_EQ(shown(rocks), expected);
    }
    // The fourth rock brings 1300.9, which is shown as 100.0%. Taking it off again therefore
    // leaves the text unchanged.
    rocks.addMost(9);
    EXPECT_EQ(shown(rocks), "4 100.0%");
    for (const char* expected : {"3 100.0%", "2 70.0%", "1 40.0%", "0 0.0%", "0 0.0%"}) {
        rocks.remove();
        EXPECT_EQ(shown(rocks), expected);
    }
}

TEST(LuckyRocksTest, NeverStakesMoreThanAreOwned) {
    LuckyRocks rocks = rocksOfAnIncompleteSet();
    EXPECT_EQ(rocks.add(0), Notice::needsRocks);
    EXPECT_EQ(rocks.addMost(0), Notice::none);
    EXPECT_EQ(shown(rocks), "0 0.0%");

    rocks.addMost(2);
    // Both owned rocks are already staked, so there is none left to add.
    EXPECT_EQ(rocks.add(2), Notice::needsRocks);
    EXPECT_EQ(shown(rocks), "2 70.0%");

    // The rocks spent elsewhere: the most sets the count to 0 and leaves the chance shown as it was.
    EXPECT_EQ(rocks.addMost(0), Notice::none);
    EXPECT_EQ(shown(rocks), "0 70.0%");
}

TEST(LuckyRocksTest, ACompleteSetTakesNone) {
    LuckyRocks rocks([](int) { return 1000; }, true);
    // Owning none is noticed before the set's certainty, so the answer changes only when there are
    // rocks to refuse.
    EXPECT_EQ(rocks.add(0), Notice::needsRocks);
    EXPECT_EQ(rocks.add(5), Notice::alreadyCertain);
    EXPECT_EQ(rocks.addMost(5), Notice::alreadyCertain);
    rocks.remove();
    EXPECT_EQ(shown(rocks), "0 100.0%");
}

using CardChoiceTest = BelongingsTest;

TEST_F(CardChoiceTest, AutoSelectTakesSixMonstersFromAsFarAsItLooks) {
    model::CardObjList list;
    // Capitals are monsters, seven in all: B, E, G, H, I, K and L. Six are taken, so L is left;
    // looking at the first six cards only finds B and E.
    for (const char id : std::string("aBcdEfGHIjKL")) {
        list.push_back(giveCard({id}, {std::isupper(id) ? kGreyMonster : kGreenHero, 0}));
    }
    EXPECT_EQ(idsOf(ui::autoChoice(list)), "BEGHIK");
    EXPECT_EQ(idsOf(ui::autoChoice(list, 6)), "BE");
}

TEST_F(CardChoiceTest, TheCardThatReachesTheHighestLevelIsTheLastTaken) {
    const auto pet = [&](const char* id) { return giveCard(id, {kFodderPet, 0}); };
    const model::CardObjList fodder{pet("a"), pet("b"), pet("c")};
    // Two cards bring the hero exactly to level 15. One point less needs the third, and from 0 all
    // three fall short, which gives 0 and not 3.
    const int enough = expAt(15) - 2 * fodder[0]->AwardExp;

    EXPECT_EQ(ui::fodderToMaxLevel(*giveCard("1", {kGreenHero, enough}), fodder), 2u);
    EXPECT_EQ(ui::fodderToMaxLevel(*giveCard("2", {kGreenHero, enough - 1}), fodder), 3u);
    EXPECT_EQ(ui::fodderToMaxLevel(*giveCard("3", {kGreenHero, 0}), fodder), 0u);
}

}  // namespace
}  // namespace velmor
