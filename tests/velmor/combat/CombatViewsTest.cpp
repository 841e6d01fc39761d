// What a fight shows over its fighters, and the boxes of its result.

#include "component/ComponentEvent.h"
#include "core/Manager.h"
#include "core/animation/AnimationManager.h"
#include "support/BattlefieldTest.h"
#include "velmor/game/combat/CombatCard.h"
#include "velmor/module/card/Card.h"
#include "velmor/module/skill/Skill.h"
#include "velmor/module/staticData/EffectObj.h"
#include "velmor/ui/combat/BigSkill.h"
#include "velmor/ui/combat/CombatResult.h"
#include "velmor/ui/combat/CombatWin.h"
#include "velmor/ui/combat/DropCombatCard.h"
#include "velmor/ui/combat/Harm.h"
#include "velmor/ui/combat/SkillText.h"

namespace velmor {
namespace {

using Names = std::vector<std::string>;

// As a prize this card brings a SHOW_CARD event, which the box test counts.
constexpr int kPurpleLion = 23110;
constexpr int kMushroom = 30001;
constexpr int kRat = 30002;

class CombatViewsTest : public BattlefieldTest {
protected:
    CombatViewsTest() {
        // Atlases are loaded up front, each texture with its descriptor, because the tests
        // recognise pictures by their texture names.
        loadAssets({"image/texture/combat.atf", "image/texture/combat.xml", "image/card/head/head.atf",
                    "image/card/head/head.xml", "image/texture/skillName.atf", "image/texture/skillName.xml"});
    }

    // Everything but the type keeps its default, as the type is what the harm test varies to get
    // different markers.
    static Ref<model::EffectObj> effectOf(int type) { return make<model::EffectObj>(model::EffectObj{.Type = type}); }

    static model::CountItem card(int id) {
        return {.card = Notifier::proxy<model::Card>().getCardConfigObj(id), .num = 1};
    }

    bool boxShows(int index, std::string_view picture) {
        // The box must exist, since the result of find is dereferenced. Searching all its textures
        // ignores frames and other decoration.
        return std::ranges::count(shownTextures(*find("box_" + std::to_string(index))), picture) > 0;
    }
};

TEST_F(CombatViewsTest, HarmsShowOneAfterTheOtherWithTheirMarkers) {
    const auto fighter = stage->addChild(make<Sprite>());
    // A harm of 0 shows nothing and is passed over. A negative harm is healing, so -5 appears as a
    // green +5, and an entry with just an effect shows its marker alone. The dodge adds the miss
    // to the first display.
    const model::SeatHarm harms{.list = {{.harm = 0},
                                         {.harm = 7, .fatal = true, .effect = effectOf(12)},
                                         {.harm = -5, .effect = effectOf(11)},
                                         {.harm = 3, .effect = effectOf(13)},
                                         {.effect = effectOf(14)}},
                                .dodge = true};
    auto harm = make<ui::Harm>(*fighter, harms);
    const int& shakes = count(*harm, ui::Harm::SCREEN_SHAKE);
    // Gives up the test's own reference as soon as the display starts, so the display has to stay
    // alive by itself until its last number is gone.
    std::exchange(harm, nullptr)->start();

    // The waits run in this order, so each set of pictures has to appear after the one before it.
    // The empty set at the end means that everything was taken away.
    for (const Names& expected :
         {Names{"number_orange_1_-", "number_orange_1_7", "combat_miss"},
          Names{"combat_assimilate", "number_green_2_+", "number_green_2_5"},
          Names{"combat_fanshang", "number_orange_1_-", "number_orange_1_3"}, Names{"combat_resurgence"}, Names{}}) {
        runUntil([&] { return shownTextures(*fighter) == expected; });
    }
    // Of the five entries one is fatal, and that one shakes the screen.
    EXPECT_EQ(shakes, 1);
}

TEST_F(CombatViewsTest, AHarmDisplayIsHeardNoMoreOnceItHasShownEverything) {
    const auto fighter = stage->addChild(make<Sprite>());
    // The empty list covers a display with nothing to show, which has to finish like any other.
    for (const auto& list : {std::vector<model::HarmItem>{}, {{.harm = 4, .fatal = true}}}) {
        const auto harm = make<ui::Harm>(*fighter, model::SeatHarm{.list = list});
        const int& shakes = count(*harm, ui::Harm::SCREEN_SHAKE);
        harm->start();
        runUntil([&] { return fighter->numChildren() == 0; });
        EXPECT_EQ(shakes, list.empty() ? 0 : 1);
        // The test still holds the display here, so the listener is gone because the display
        // dropped it and not because the object was destroyed.
        EXPECT_FALSE(harm->hasListener(ui::Harm::SCREEN_SHAKE.name));
    }
}

// The label may be made before it is shown; its moment begins when it is laid out.
TEST_F(CombatViewsTest, ASkillNameStandsOnTheFightersTopEdgeForASecondFromItsFirstLayout) {
    const auto fighter = stage->addChild(make<game::CombatCard>(makeFighter(1), Point{300, 300}));
    const auto skill = Notifier::proxy<model::Skill>().getSkillById(1);
    const auto label = make<ui::SkillText>(*fighter, *skill);
    // Longer than the label's whole second. If time ran from its making, it would be over before
    // it was shown.
    loop.advance(1500);
    fighter->ui().addChild(label);
    // Just short of a second after being added, so the label must still be there and fully opaque.
    loop.advance(900);
    ASSERT_TRUE(label->parent());
    EXPECT_EQ(label->alpha(), 1);
    // The fighter's origin is at its middle, so minus half the height is its top edge. The label's
    // lower edge has to meet it.
    EXPECT_NEAR(label->childAt(0)->boundsIn(fighter.get()).bottom(), -fighter->cardHeight() / 2, 0.001);
    runUntil([&] { return !label->parent(); });
}

TEST_F(CombatViewsTest, ACutInDividesItsWrittenTimesByTheLatestSpeed) {
    const auto attacker = makeFighter(1);
    // The large portrait is not in the atlases of the fixture and has to be loaded before the view
    // is made.
    load({attacker->Big_Head_URL});
    bool isOver = false;
    stage->addChild(make<ui::BigSkill>(field->map(), attacker, Notifier::proxy<model::Skill>().getSkillById(1),
                                       owner.owned([&] { isOver = true; }), 1136, 640));
    // Both changes come after the view was added. At speed 2 the two written seconds would take
    // 1000 ms; at 3 they take about 667, so the tolerance of 40 tells the two apart.
    Manager::animation().setSpeed(2);
    Manager::animation().setSpeed(3);
    // A third of a second in, and after a rest of a sixth, a sixth out.
    EXPECT_NEAR(runUntil([&] { return isOver; }), 2000.0 / 3, 40);
    // The speed belongs to the shared animation manager and not to the view, so it is put back.
    Manager::animation().setSpeed(1);
}

TEST_F(CombatViewsTest, AChestShowsEachKnownDropAndThenGoes) {
    // The entry in the middle has no card and must be passed over without leaving a gap.
    const auto chest = make<ui::DropCombatCard>(std::vector{card(kMushroom), model::CountItem{}, card(kRat)});
    chest->setPosition(850, 320);
    stage->addChild(chest);
    // Three children are the chest and its two known drops. Waiting for full alpha puts the
    // picture after the fade.
    runUntil([&] { return chest->numChildren() == 3 && chest->childAt(1)->alpha() == 1; });
    shoot("chest");
    runUntil([&] { return !chest->parent(); });
}

TEST_F(CombatViewsTest, ThePickedBoxHoldsThePrizeAndARareCardIsRevealedOnce) {
    const CombatSpoils spoils{.goods = card(kPurpleLion), .boxList = {card(kMushroom), card(kRat)}};
    const auto win = popups->addChild(make<ui::CombatWin>(spoils, 0, 0));
    const int& reveals = count(*win, ui::CombatResult::SHOW_CARD);
    const int& leavings = count(*win, ui::CombatResult::LEAVE_COMBAT);
    // The boxes cannot be judged while they are still appearing, so the test waits for the last
    // one to be opaque.
    runUntil([&] { return find("box_3") && find("box_3")->alpha() == 1; });

    // The picked box 1 gets the prize, and the others are filled in order: box 0 with the first
    // card and box 2 with the second. Box 3 has no card left and stays a closed treasure.
    tap("box_1");
    // A second pick must change nothing, neither the contents nor the number of reveals.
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
    // Gives the boxes time to appear, so that their absence means something.
    loop.advance(50);
    EXPECT_FALSE(find("box_0"));

    // The first child is not where the boxes would be, so touching it must not count. The second
    // child covers their place and triggers the pick.
    stage->tap(win->childAt(0)->bounds().center());
    EXPECT_EQ(picks, 0);
    stage->tap(win->childAt(1)->bounds().center());
    EXPECT_EQ(picks, 1);
    // With no boxes to open, one press leaves the fight without a further step.
    tap("ok_btn");
    EXPECT_EQ(leavings, 1);
}

}  // namespace
}  // namespace velmor
