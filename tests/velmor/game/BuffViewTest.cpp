/*
 * Checks how a fighter's buff view turns a list of buffs into icons and effect clips. Every call
 * of `playBuff` hands over the complete list, so a buff missing from the next list is one that has
 * ended. The tests then read the textures and clips among the view's children. Effects are either
 * loaded beforehand with `loadEffects` or fetched while the loop advances, which lets a list
 * change before its atlas arrives.
 */
#include "velmor/game/combat/buff/BuffView.h"

#include <gmock/gmock.h>

#include "core/Manager.h"
#include "core/animation/AnimationManager.h"
#include "support/BattlefieldTest.h"
#include "velmor/library/CombatLibrary.h"
#include "velmor/module/buffSkill/BuffSkill.h"

namespace velmor {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// The values are the ids in the buff table, and as text they name the clips in the view: "3" finds
// the freeze clip and "1" the burn clip.
enum BuffId { kBurn = 1, kPoison, kFreeze, kStun, kHex = 8, kFocus = 12 };

class BuffViewTest : public BattlefieldTest {
protected:
    BuffViewTest() {
        startFight({1, 10});
        loop.advance(500);  // the map's batch
    }

    Ref<model::BuffSkillObj> buff(int id) { return Notifier::proxy<model::BuffSkill>().getBuffSkillById(id); }
    std::vector<std::string> shownOn(int seat) const { return shownTextures(on(seat).buffView()); }
};

// "0" names an icon like any other name; only an effect or a sound is left out by it.
TEST_F(BuffViewTest, IconsAreDistinctAndEveryMissingOneIsReported) {
    const auto withIcon = [&](const std::string& name) {
        // Both the record and its `configObj` are new objects, so the shared record that other
        // tests look up keeps its icon.
        auto copy = make<model::BuffSkillObj>(*buff(kFocus));
        copy->configObj = make<model::BuffObj>(model::BuffObj{.ClassName = name});
        return copy;
    };
    // Five buffs give two icons: the second focus adds none, and the two unknown names are
    // reported in list order. They leave no gap, as the hex icon is the second child.
    on(1).playBuff({buff(kFocus), withIcon("0"), withIcon("lost"), buff(kFocus), withIcon("buff_hex")});
    EXPECT_THAT(shownOn(1), ElementsAre("buff_focus", "buff_hex"));
    EXPECT_EQ(on(1).buffView().childAt(1)->bounds(), (Rect{53, -42, 20, 20}));
    EXPECT_THAT(errorReports, ElementsAre("找不到buff素材0", "找不到buff素材lost"));
}

TEST_F(BuffViewTest, EffectsLastAsLongAsTheirBuff) {
    loadEffects();
    on(1).playBuff({buff(kFreeze), buff(kStun), buff(kHex)});
    EXPECT_FALSE(on(1).card().isVisible());
    loop.advance(3000);
    EXPECT_THAT(shownOn(1), Contains(StartsWith("Skill_dazed")));
    EXPECT_THAT(shownOn(1), Contains(StartsWith("Skill_frog")));

    const auto ice = std::dynamic_pointer_cast<MovieClip>(on(1).buffView().childByName("3"));
    EXPECT_EQ(ice->currentFrame(), 3);
    // Freeze stays in all three lists, so its clip must be kept and not rebuilt: the same pointer
    // is found again at the end. A change of speed also reaches this running clip.
    on(1).playBuff({buff(kFreeze), buff(kBurn)});
    Manager::animation().setSpeed(3);
    EXPECT_EQ(ice->fps(), 3 * buff(kFreeze)->MyEndEffectFPS);
    on(1).playBuff({buff(kFreeze)});
    loop.advance(1000);
    EXPECT_THAT(clipsOn(on(1).buffView()), ElementsAre(ice));
    EXPECT_TRUE(on(1).card().isVisible());

    on(1).playBuff({});
    EXPECT_THAT(shownOn(1), IsEmpty());
}

TEST_F(BuffViewTest, EachEffectWaitsForItsOwnAtlasAndOnlyWhileItsBuffLasts) {
    on(1).playBuff({buff(kBurn), buff(kPoison), buff(kStun)});
    on(10).playBuff({buff(kBurn)});
    // This list replaces the first before the loop has moved, so stun is gone by the time its
    // atlas could arrive. Seat 10 asked for burn just after seat 1 and ends with the icon alone.
    on(1).playBuff({buff(kBurn), buff(kPoison)});
    loop.advance(2000);
    EXPECT_THAT(shownOn(1), testing::UnorderedElementsAre("buff_burn", "buff_poison", StartsWith("Skill_burning"),
                                                          StartsWith("Skill_poisoned")));
    EXPECT_THAT(shownOn(10), ElementsAre("buff_burn"));
    EXPECT_THAT(errorReports, IsEmpty());
}

TEST_F(BuffViewTest, AnEndEffectRunsAtTheSpeedInForceWhenItStarts) {
    loadEffects();
    on(1).playBuff({buff(kBurn)});
    // The end clip does not exist yet at this point, so it has to pick up the speed when it is
    // created.
    Manager::animation().setSpeed(3);
    runUntil([&] { return testing::Value(shownOn(1), Contains(StartsWith("Skill_burning"))); });
    const auto end = std::dynamic_pointer_cast<MovieClip>(on(1).buffView().childByName("1"));
    EXPECT_EQ(end->fps(), 3 * buff(kBurn)->MyEndEffectFPS);
}

TEST_F(BuffViewTest, ALoadThatCameToNothingHidesNoLaterEffect) {
    on(1).playBuff({buff(kStun)});
    // The purge comes while the stun effect of seat 1 is still awaited. The same effect asked for
    // on seat 10 must then be loaded afresh and shown.
    Manager::combatLibrary().purge();
    on(10).playBuff({buff(kStun)});
    runUntil([&] { return !clipsOn(on(10).buffView()).empty(); });

    // A copy whose first effect cannot be found but whose end effect is that of burn. The failure
    // must be reported at once, leave no loading mark behind, and still let the end effect play.
    const auto lost = make<model::BuffSkillObj>(*buff(kFocus));
    lost->MyEffect = "Skill_lost";
    lost->MyEffect_URL = {"assets/image/skill/Skill_lost.atf"};
    lost->MyEndEffect = buff(kBurn)->MyEndEffect;
    lost->MyEndEffect_URL = buff(kBurn)->MyEndEffect_URL;
    on(1).playBuff({lost});
    ASSERT_FALSE(errorReports.empty());
    EXPECT_EQ(errorReports.back(), "buff12没有找到(MyEffect)Skill_lost素材");
    EXPECT_FALSE(Manager::combatLibrary().isEffectLoading("Skill_lost"));
    runUntil([&] { return !clipsOn(on(1).buffView()).empty(); });
    EXPECT_THAT(shownOn(1), Contains(StartsWith("Skill_burning")));
}

}  // namespace
}  // namespace velmor
