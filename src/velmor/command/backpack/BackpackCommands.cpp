/*
 * Writes item counts from server data into the backpack, at login and on later replies, through
 * one shared helper.
 */
#include "velmor/command/backpack/BackpackCommands.h"

#include "velmor/module/backpack/Backpack.h"
#include "velmor/module/card/Card.h"

namespace velmor {
namespace {

// A count is a total, so {"12": 5} asks for 5 of item 12, not for 5 more.
void setCounts(model::Backpack& backpack, const Value& counts) {
    for (const auto& [id, count] : counts.entries()) backpack.updateItemObj(parseInt(id), count.asInt());
}

}  // namespace

void InitBackpackCommand::execute(const Value& counts) {
    auto& backpack = proxy<model::Backpack>();
    setCounts(backpack, counts);
    proxy<model::Card>().setItemBackpackList(backpack.getItemDict());
}

void UpdateBackpackCommand::execute(const Value& counts) {
    setCounts(proxy<model::Backpack>(), counts);
}

}  // namespace velmor
