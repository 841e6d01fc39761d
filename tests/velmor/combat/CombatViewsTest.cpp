// What a fight shows over its fighters, and the boxes of its result.

#include "component/ComponentEvent.h"
#include "support/BattlefieldTest.h"
#include "velmor/module/card/Card.h"
#include "velmor/module/staticData/EffectObj.h"
#include "velmor/ui/combat/CombatResult.h"
#include "velmor/ui/combat/CombatWin.h"
#include "velmor/ui/combat/DropCombatCard.h"
#include "velmor/ui/combat/Harm.h"

namespace velmor {
namespace {

using Names = std::vector<std::string>;

constexpr int kPurpleLion = 23110;
constexpr int kMushroom = 30001;
constexpr int kRat = 30002;

class CombatViewsTest : public BattlefieldTest {
protected:
    CombatViewsTest() {
        loadAssets({"image/texture/combat.atf", "image/texture/combat.xml", "image/card/head/head.atf",
                    "image/card/head/head.xml"});
    }

    static Ref<model::EffectObj> effectOf(int type) { return make<model::EffectObj>(model::EffectObj{.Type = type}); }

    static model::CountItem card(int id) {
        return {.card = Notifier::proxy<model::Card>().getCardConfigObj(id), .num = 1};
    }

    bool boxShows(int index, std::string_view picture) {
        return std::ranges::count(shownTextures(*find("box_" + std::to_string(index))), picture) > 0;
    }
};

TEST_F(CombatViewsTest, HarmsShowOneAfterTheOtherWithTheirMarkers) {
    const auto fighter = stage->addChild(make<Sprite>());
    const model::SeatHarm harms{.list = {{.harm = 0},
                                         {.harm = 7, .fatal = true, .effect = effectOf(12)},
                                         {.harm = -5, .effect = effectOf(11)},
                                         {.harm = 3, .effect = effectOf(13)},
                                         {.effect = effectOf(14)}},
                                .dodge = true};
    auto harm = make<ui::Harm>(*fighter, harms);
    const int& shakes = count(*harm, ui::Harm::SCREEN_SHAKE);
    std::exchange(harm, nullptr)->start();

    for (const Names& expected :
         {Names{"number_orange_1_-", "number_orange_1_7", "combat_miss"},
          Names{"combat_assimilate", "number_green_2_+", "number_green_2_5"},
          Names{"combat_fanshang", "number_orange_1_-", "number_orange_1_3"}, Names{"combat_resurgence"}, Names{}}) {
        runUntil([&] { return shownTextures(*fighter) == expected; });
    }
    EXPECT_EQ(shakes, 1);
}

TEST_F(CombatViewsTest, AChestShowsEachKnownDropAndThenGoes) {
    const auto chest = make<ui::DropCombatCard>(std::vector{card(kMushroom), model::CountItem{}, card(kRat)});
    chest->setPosition(850, 320);
    stage->addChild(chest);
    runUntil([&] { return chest->numChildren() == 3 && chest->childAt(1)->alpha() == 1; });
    shoot("chest");
    runUntil([&] { return !chest->parent(); });
}

TEST_F(CombatViewsTest, ThePickedBoxHoldsThePrizeAndARareCardIsRevealedOnce) {
    const CombatSpoils spoils{.goods = card(kPurpleLion), .boxList = {card(kMushroom), card(kRat)}};
    const auto win = popups->addChild(make<ui::CombatWin>(spoils, 0, 0));
    const int& reveals = count(*win, ui::CombatResult::SHOW_CARD);
    const int& leavings = count(*win, ui::CombatResult::LEAVE_COMBAT);
    runUntil([&] { return find("box_3") && find("box_3")->alpha() == 1; });

    tap("box_1");
    tap("box_2");
    EXPECT_TRUE(boxShows(0, spoils.boxList[0].card->ResourceId));
    EXPECT_TRUE(boxShows(1, spoils.goods.card->ResourceId));
    EXPECT_TRUE(boxShows(2, spoils.boxList[1].card->ResourceId));
    EXPECT_EQ(shownTextures(*find("box_3")), Names{"treasure"});
    EXPECT_EQ(reveals, 1);
    EXPECT_EQ(leavings, 0);
}

// A guide that points at the boxes must not hold the player when the reply brought none.
TEST_F(CombatViewsTest, WithoutBoxesATouchWhereTheyWouldStandCountsAsAPickAndOkLeavesAtOnce) {
    const auto win = popups->addChild(make<ui::CombatWin>(CombatSpoils{.goods = card(kRat)}, 0, 0));
    const int& picks = count(*win, BUTTON_TRIGGER);
    const int& leavings = count(*win, ui::CombatResult::LEAVE_COMBAT);
    loop.advance(50);
    EXPECT_FALSE(find("box_0"));

    stage->tap(win->childAt(0)->bounds().center());
    EXPECT_EQ(picks, 0);
    stage->tap(win->childAt(1)->bounds().center());
    EXPECT_EQ(picks, 1);
    tap("ok_btn");
    EXPECT_EQ(leavings, 1);
}

}  // namespace
}  // namespace velmor
