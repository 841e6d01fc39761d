/*
 * Drives the user model through the events that carry role and day data, so tests need neither a
 * server nor cards. The constructor reads the tables and records each promotion the model asks
 * for; logIn then has to come before the updates, as it creates the user.
 */
#include "support/PlayerTest.h"

#include "core/utils/CookieStore.h"
#include "velmor/events/NetEvent.h"
#include "velmor/events/UserEvent.h"
#include "velmor/module/staticData/StaticData.h"

namespace velmor {

PlayerTest::PlayerTest() {
    CookieStore::init("test");
    loadTables();
    facade.proxy<model::User>().reset([this](const model::Promotion& promotion) { promotions.push_back(promotion); });
}

model::RoleObj& PlayerTest::logIn(const Value::Map& fields) {
    Value role = Value::map({{"Rid", kRid}, {"Camp", 1}, {"Exp", 0}, {"Rank", 1}, {"PayNum", 0}});
    for (const auto& [name, value] : fields) role.set(name, value);
    facade.proxy<model::User>().createUser();
    facade.send(INIT_ROLE_INFO, Value::map({{"initRole", role}}));
    return *facade.proxy<model::User>().playerRoleObj();
}

void PlayerTest::updateRole(Value::Map fields) {
    facade.send(UPDATE_ROLE_DATA, Value::map(std::move(fields)));
}

void PlayerTest::updateDay(Value::Map base) {
    facade.send(UPDATE_DAY_DATA, Value::map({{"base", Value::map(std::move(base))}}));
}

// The list runs from the highest level down, so level 1 is the last entry: with 60 entries it
// reads index 59, and level 60 reads index 0.
int PlayerTest::expOf(int level) const {
    const auto& highestFirst = facade.proxy<model::StaticData>().getExpList();
    return highestFirst.at(highestFirst.size() - level)->PlayerTotalExp;
}

}  // namespace velmor
