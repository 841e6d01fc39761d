/*
 * Gives tests a logged-in player and changes what the player owns by way of reply sections: the
 * helpers wrap a record, send it as a notification and, when giving something, fetch the new
 * object from the model. The constructor hands out the tables before it logs in.
 */
#include "support/BelongingsTest.h"

#include "velmor/events/CardEvent.h"
#include "velmor/events/EquipEvent.h"
#include "velmor/events/ItemEvent.h"
#include "velmor/events/NetEvent.h"
#include "velmor/events/UserEvent.h"
#include "velmor/module/staticData/StaticData.h"
#include "velmor/module/user/User.h"

namespace velmor {
namespace {

// With add, c1 and an entry this gives {add: {c1: entry}}.
Value section(const char* part, const std::string& id, Value entry) {
    return Value::map({{part, Value::map({{id, std::move(entry)}})}});
}

}  // namespace

BelongingsTest::BelongingsTest() {
    loadTables();
    logIn(Value::map({{"initRole", Value::map({{"Rid", 7}, {"Exp", 0}, {"Camp", 1}, {"Rank", 1}, {"PayNum", 0}})}}));
}

// The user is created first, and player is read only after the role data has been sent. The
// constructor's reply holds just initRole, so the other sections are looked up although they are
// absent.
void BelongingsTest::logIn(const Value& reply) {
    facade.proxy<model::User>().createUser();
    facade.send(INIT_ITEM_LIST, reply["initItem"]);
    facade.send(INIT_ROLE_INFO, reply);
    facade.send(INIT_EQUIP_LIST, reply["initEquipment"]);
    facade.send(INIT_CARD_LIST, {reply["initCard"], reply["initFormation"]});
    player = facade.proxy<model::User>().playerRoleObj();
}

Ref<model::CardObj> BelongingsTest::giveCard(const std::string& id, Value::List record) {
    facade.send(UPDATE_CARD_DATA, section("add", id, Value::list(std::move(record))));
    return cards.getCardObj(id);
}

Ref<model::EquipObj> BelongingsTest::givePiece(const std::string& id, Value::List record) {
    facade.send(UPDATE_EQUIP_LIST_DATA, section("add", id, Value::list(std::move(record))));
    return equipment.getEquipObj(id);
}

void BelongingsTest::changeCard(const std::string& id, Value::Map changes) {
    facade.send(UPDATE_CARD_DATA, section("update", id, Value::map(std::move(changes))));
}

void BelongingsTest::changePiece(const std::string& id, Value::Map changes) {
    facade.send(UPDATE_EQUIP_LIST_DATA, section("update", id, Value::map(std::move(changes))));
}

int BelongingsTest::expAt(int level) {
    const auto& levels = facade.proxy<model::StaticData>().getExpList();
    // The rows run from the highest level down: with 100 rows, level 1 is at index 99 and level
    // 100 at 0. Level 0 makes at() throw.
    return levels.at(levels.size() - level)->CardTotalExp;
}

}  // namespace velmor
