/*
 * Puts a tower climb on the stage with loaded art and tables, then drives it through reset,
 * moveLevel and taps while listening to the events it sends. The fixture prepares a role with a
 * captain and enough experience and hands it over in the TowerArgs from which the climb is built.
 * Each case calls reset first, to choose the floor and the level reached.
 */
#include "velmor/ui/tower/Tower.h"

#include "support/KitTest.h"
#include "velmor/Config.h"
#include "velmor/events/AlertEvent.h"
#include "velmor/events/UserEvent.h"
#include "velmor/module/card/Card.h"
#include "velmor/module/item/ItemObj.h"
#include "velmor/module/role/RoleObj.h"
#include "velmor/module/staticData/CoefObj.h"
#include "velmor/module/staticData/ConfigExpObj.h"
#include "velmor/module/staticData/StaticData.h"
#include "velmor/module/tower/Tower.h"
#include "velmor/module/user/User.h"
#include "velmor/ui/tower/TowerLevel.h"
#include "velmor/ui/tower/TowerPage.h"

namespace velmor::ui {
namespace {

class TowerScreenTest : public KitTest {
protected:
    TowerScreenTest() {
        loadAssets({"image/texture/tower.atf", "image/texture/tower.xml", "image/skill/Skill_9998_sj.atf",
                    "image/skill/Skill_9998_sj.xml", "image/card/head/head.atf", "image/card/head/head.xml",
                    "image/goods/goods.atf", "image/goods/goods.xml", "sound/interface/hallMusic.mp3"});
        loadTables();
        auto& user = facade.proxy<model::User>();
        user.reset([](const model::Promotion&) {});
        user.createUser();
        const Value fields = Value::map({{"Rid", 7}, {"Camp", 1}, {"Exp", 0}, {"Stamina", 100}});
        // The role must be announced before playerRoleObj is read, since the captain and the
        // experience are then set on that same object.
        facade.send(INIT_ROLE_INFO, Value::map({{"initRole", fields}}));
        role = user.playerRoleObj();
        role->Captain = facade.proxy<model::Card>().createCardObj("1", kCaptain);
        role->setExp(facade.proxy<model::StaticData>().getExpList().front()->PlayerTotalExp);  // the highest level
        tower->role = role;
        tower->floors = facade.proxy<model::Tower>().getTowerFloorDict();
        climb = stage->addChild(make<TowerLevel>(tower));
    }

    static constexpr int kCaptain = 21103;

    // Counts the objects of that name in the whole subtree, the root included. A hidden object
    // ends the search below it, so three buttons inside an invisible page count as 0 even if each
    // is itself visible.
    static int countShown(const DisplayObject& object, std::string_view name) {
        if (!object.isVisible()) return 0;
        int shown = object.name() == name ? 1 : 0;
        if (const auto* container = dynamic_cast<const DisplayObjectContainer*>(&object)) {
            for (const auto& child : container->children()) shown += countShown(*child, name);
        }
        return shown;
    }

    Ref<model::RoleObj> role;
    Ref<TowerArgs> tower = make<TowerArgs>();
    Ref<TowerLevel> climb;
};

TEST_F(TowerScreenTest, TheFloorDoorLeadsOnOnce) {
    climb->reset(1, Config::TrainTotalLevel);
    loop.step();
    // The counter goes on running after this call, so it has to be bound by reference; a copy
    // would stay at its first value.
    const int& opened = count(*climb, TowerLevel::NEXT_FLOOR);
    tap("door");
    tap("door");
    EXPECT_EQ(opened, 1);
}

// The token stands in front of the level it has reached, which stays on its page.
TEST_F(TowerScreenTest, TheScreenHearsOfTheNewLevelAfterTheWalkHasEnded) {
    climb->reset(1, 0);
    std::string heard;
    owner.listen(*climb, TowerLevel::CHANGE_LEVEL, [&](int level) { heard += "level " + std::to_string(level); });
    // Both callbacks append to one string, so the comparison checks the order as well as the
    // level: an event sent too early would give "level 1arrived ".
    climb->moveLevel(owner.owned([&] { heard += "arrived "; }));
    loop.advance(600);
    EXPECT_EQ(heard, "arrived level 1");
    EXPECT_EQ(countShown(*climb, "train_btn"), 3);
}

// Both are read when the climb is given its data.
TEST_F(TowerScreenTest, TheLivesOfADayAreThoseOfTheVisitsStart) {
    climb->reset(1, 0);
    loop.step();
    const int& fights = count(*climb, Tower::COMBAT);
    const int& questions = count(*stage, EventType<AlertRequest>{AlertEvent::WHETHER.name});
    const int& tips = count(*stage, EventType<AlertRequest>{AlertEvent::OPERATING_TIPS.name});
    const auto lives = Config::getCoefConfig("Tower_LifeNum");
    // The setting drops to 0 only after reset and a step, so a climb that read it at the tap would
    // find no lives left. It is put back right after the taps, before the checks.
    const int lifeNum = std::exchange(lives->Param1, 0);
    tap("train_btn");
    loop.advance(300);
    tap("enter_btn");
    lives->Param1 = lifeNum;
    EXPECT_EQ(fights, 1);
    EXPECT_EQ(questions, 0);
    EXPECT_EQ(tips, 0);
}

}  // namespace
}  // namespace velmor::ui
