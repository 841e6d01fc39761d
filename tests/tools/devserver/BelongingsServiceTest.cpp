#include "devserver/Backend.h"
#include "devserver/role/Cards.h"
#include "devserver/role/Equipment.h"
#include "devserver/role/Goods.h"
#include "support/BelongingsTest.h"
#include "velmor/events/EquipEvent.h"
#include "velmor/events/NetEvent.h"
#include "velmor/module/formation/Formation.h"

namespace velmor {
namespace {

using devserver::Cards;
using devserver::Role;

/// The veteran, logged in to the client's models from the stand-in server's own reply.
class BelongingsServiceTest : public BelongingsTest {
protected:
    BelongingsServiceTest() { logIn(backend.call("user.login", {"veteran", "QN", Role::kVeteranId}).data); }

    // The sections go to the models whatever the result, so a refused call passes through the same
    // path as a successful one.
    int call(std::string_view method, const Value::List& args = {}) {
        const auto answer = backend.call(method, args);
        facade.send(UPDATE_CARD_DATA, answer.data["card"]);
        facade.send(UPDATE_ROLE_DATA, answer.data["role"]);
        facade.send(UPDATE_BACKPACK, answer.data["item"]);
        facade.send(UPDATE_EQUIP_LIST_DATA, answer.data["equipment"]);
        return answer.result;
    }

    /// Runs `work` as a service would. Returns the call's result.
    int serve(std::function<void(Role)> work) {
        // The work runs before serve returns, so it may capture the test's locals by reference.
        work_ = std::move(work);
        return call("test.serve");
    }

    // The loop goes over the client's cards only; comparing the counts first catches a card that
    // the server alone has.
    void expectBothSidesAgree() {
        EXPECT_EQ(player->Combat, facade.proxy<model::Formation>().formationObj()->Combat);
        serve([&](Role role) {
            EXPECT_EQ(Cards(role).count(), cards.getCardCount());
            for (const auto& card : cards.getCardList()) {
                EXPECT_EQ(Cards(role).stats(card->Id)["MaxHP"].asInt(), card->ECombatObj.HP);
                EXPECT_EQ(Cards(role).stats(card->Id)["SpellAttack"].asInt(), card->ECombatObj.SpellAttack);
            }
        });
    }

    devserver::Backend backend{{.assetsFolder = sampleAssetsFolder()}, services()};

private:
    devserver::Services services() {
        devserver::Services all = devserver::allServices();
        // The handler returns an empty map, so the sections that reach the client are the
        // backend's own record of what changed. It reads work_ only when called, which matters
        // because backend is built before work_ is.
        all.method("test.serve", [this](devserver::Call& call) {
            work_(Role(call));
            return Value::map();
        });
        return all;
    }

    std::function<void(Role)> work_;
};

TEST_F(BelongingsServiceTest, WhatAServiceChangesReachesTheClient) {
    const auto captain = player->Captain;
    const auto oldWeapon = captain->WeaponObj.get();
    const auto newWeapon = equipment.getSameEquipList(506).at(0);
    // The cell is copied now, since wearing the weapon takes it out of the backpack.
    const int cell = newWeapon->Position;
    const double gold = player->Gold->Num;
    ASSERT_TRUE(oldWeapon);
    expectBothSidesAgree();

    // All the changes share one call, so one reply has to carry them together. The bare "0" at the
    // end of the rewards must pass without an error.
    EXPECT_EQ(serve([&](Role role) {
                  Cards(role).wear(captain->Id, newWeapon->Id);
                  Cards(role).set(captain->Id, devserver::CardField::Cid, captain->SoulTCardObj->Cid.get());
                  devserver::Equipment(role).set(newWeapon->Id, devserver::PieceField::Exp, 20000);
                  Cards(role).remove(cards.getSameCardList(kTreasurePet).at(0)->Id);
                  for (const char* reward : {"0|25100|2", "1|10001|5", "1|10026|4", "2|501|1", "0"})
                      grantReward(role, reward);
              }),
              0);
    expectBothSidesAgree();
    EXPECT_EQ(captain->WeaponObj.get(), newWeapon);
    // The two weapons change places: the old one is no longer in use and takes the cell that the
    // new one left.
    EXPECT_EQ(std::pair(oldWeapon->IsUse.get(), oldWeapon->Position.get()), std::pair(0, cell));
    EXPECT_EQ(cards.getSameCardList(25100).at(1)->Level, 60);
    EXPECT_EQ(equipment.getSameEquipList(501).size(), 1U);
    EXPECT_EQ(player->Gold->Num, gold + 5);
    // The veteran begins with 30 of this item and the reward adds 4. The next test relies on the
    // same 30 when it tries to take 31.
    EXPECT_EQ(backpack.getItemObj(10026)->Num, 34);
}

TEST_F(BelongingsServiceTest, WhatTheRulesForbidIsRefused) {
    const std::string captain = player->Captain->Id;
    const std::string pet = cards.getSameCardList(kFodderPet).at(0)->Id;
    const std::function<void(Role)> forbidden[] = {
        [&](Role role) { Cards(role).remove(captain); },
        [&](Role role) { Cards(role).remove("999999"); },
        [&](Role role) {
            // One card cannot hold two seats.
            Cards(role).setTeam(Value::map({{"1", captain}, {"2", captain}}));
        },
        [&](Role role) {
            // Seat 10 is outside the team.
            Cards(role).setTeam(Value::map({{"10", captain}}));
        },
        [&](Role role) {
            // A pet cannot take a seat.
            Cards(role).setTeam(Value::map({{"1", pet}}));
        },
        [&](Role role) { takeItem(role, 10026, 31); },
        [&](Role role) { takeItem(role, 10026, -1); },
        [&](Role role) { grantReward(role, "2|101|99"); },
    };
    // Each piece of work gets a call of its own and must end in a positive result, not an
    // exception. The pointer difference prints the index of the one that failed.
    for (const auto& work : forbidden) EXPECT_GT(serve(work), 0) << &work - forbidden;
}

TEST_F(BelongingsServiceTest, TidyingFillsTheFirstCells) {
    // Recording has to begin before the event is sent, or the request would be missed.
    const auto& requests = record(WEB_REQUEST);
    facade.send(CLEANUP_EQUIP_LIST);
    // A list that names just one piece is refused; the client's full list is accepted.
    EXPECT_GT(call("equipment.cleanup", {Value::map({{"1", requests.at(0).data.at(0)[1]}})}), 0);
    EXPECT_EQ(call("equipment.cleanup", requests.at(0).data), 0);
    EXPECT_EQ(equipment.getSameEquipList(506).at(0)->Position, 1);
    // Cells count from 1, so the last piece sits at the number of pieces in the backpack.
    EXPECT_EQ(equipment.getSameEquipList(1).at(0)->Position, std::ssize(equipment.getEquipBackpackList()));
}

}  // namespace
}  // namespace velmor
