/*
 * Checks that the formation picker lets a card leave a team that stays above the leadership limit.
 * A role and two cards are set up through the game's own models, the picker is driven by a direct
 * call, and its change event and the tips raised tell what happened.
 */
#include "velmor/ui/formation/SeletctUpgradeCard.h"

#include "support/KitTest.h"
#include "velmor/events/AlertEvent.h"
#include "velmor/events/UserEvent.h"
#include "velmor/module/card/Card.h"
#include "velmor/module/formation/Lineup.h"
#include "velmor/module/item/ItemObj.h"
#include "velmor/module/role/RoleObj.h"
#include "velmor/module/user/User.h"

namespace velmor::ui {
namespace {

class FormationPickerTest : public KitTest {
protected:
    FormationPickerTest() {
        loadAssets({"image/card/head/head.atf", "image/card/head/head.xml", "sound/interface/hallMusic.mp3"});
        loadTables();
        auto& user = facade.proxy<model::User>();
        user.reset([](const model::Promotion&) {});
        user.createUser();
        const Value fields = Value::map({{"Rid", 7}, {"Camp", 1}, {"Exp", 0}});
        // The role is filled from this message, so it is fetched, and its Leadership lowered, only
        // afterwards.
        facade.send(INIT_ROLE_INFO, Value::map({{"initRole", fields}}));
        role = user.playerRoleObj();
        role->Leadership->Num = 1;
        captain = card("1");
        captain->IsCaptain = 1;
        helper = card("2");
    }

    Ref<model::CardObj> card(const std::string& id) const {
        return facade.proxy<model::Card>().createCardObj(id, kCard);
    }

    static constexpr int kCard = 21103;

    Ref<model::RoleObj> role;
    Ref<model::CardObj> captain;
    Ref<model::CardObj> helper;
};

// The captain alone is above the role's Leadership: the team may start there, and must still be able to shrink.
TEST_F(FormationPickerTest, ACardIsTakenDownEvenWhileTheTeamStaysAboveTheLimit) {
    // If the captain alone fitted the limit, taking the helper down would end within it and prove
    // nothing.
    ASSERT_GT(model::leadershipOf({captain}), role->Leadership->Num);
    const auto picker = stage->addChild(
        make<SeletctUpgradeCard>(role, model::CardObjList{captain, helper}, model::CardObjList{captain, helper}, 400));
    std::vector<Ref<model::CardObj>> taken;
    owner.listen(*picker, SeletctUpgradeCard::UPDATE_CARD,
                 [&](const SeletctUpgradeCard::Change& change) { taken = change.del; });
    const int& tips = count(*stage, EventType<AlertRequest>{AlertEvent::OPERATING_TIPS.name});

    // Only the captain remains, still above the limit of 1. The change must name the helper as
    // removed all the same, and no tip may object.
    picker->downCard(helper);
    EXPECT_EQ(taken, std::vector{helper});
    EXPECT_EQ(tips, 0);
}

}  // namespace
}  // namespace velmor::ui
