// Quests: their part of the role login, the quest section of every reply, and claiming. Control line:
//
//     deed PURPOSE TIMES   counts a deed towards the quests with that QuestPurpose

#include "devserver/Services.h"
#include "devserver/role/Quests.h"

namespace devserver {
namespace {

constexpr int kStyleAchievement = 2;
constexpr int kAchievementList = 3;

/// Each successful call of these is a deed. The services of fights count their wins themselves.
constexpr std::pair<std::string_view, Deed> kDeedsByMethod[] = {
    {Protocol_AMF::arenaPk, Deed::arenaFight},  {Protocol_AMF::devourCard, Deed::cardUpgrade},
    {Protocol_AMF::evolution, Deed::evolution}, {Protocol_AMF::makeEquipment, Deed::forging},
    {Protocol_AMF::tree, Deed::treePull},       {Protocol_AMF::giveStamina, Deed::staminaGift},
};

void addLoginPart(Call& call, Value& reply) {
    const Role role(call);
    const Value open = openQuests(role);
    for (const auto& [id, progress] : open.asMap()) {
        const Value& quest = call.tables()["quest"].find(id);
        const int list = quest["Style"] == kStyleAchievement ? kAchievementList : quest["Type"].asInt();
        reply.edit("initQuest").edit(std::to_string(list)).set(id, progress);
    }
    role.state("toldQuests") = open;
}

void addSection(Call& call, Value& data) {
    if (!carriesSections(call) || !data.isMap()) return;
    const Role role(call);
    const Value open = openQuests(role);
    Value& told = role.state("toldQuests");
    if (Value news = changes(told, open); !news.isNone()) data.edit("quest").set("update", std::move(news));
    told = open;
}

Value finishQuest(Call& call) {
    const int id = call.arg(0).asInt();
    claimQuest(Role(call), id);
    return Value::map({{"quest", Value::map({{"del", id}})}});
}

}  // namespace

void addQuestService(Services& services) {
    services.method(Protocol_AMF::taskFinish, finishQuest);
    services.after(Protocol_AMF::roleLogin, addLoginPart);
    for (const auto& row : kDeedsByMethod) {
        services.after(row.first, [deed = row.second](Call& call, Value&) { advanceQuests(Role(call), deed); });
    }
    services.afterEach(addSection);
    services.control("deed",
                     [](Call& call) { advanceQuests(Role(call), Deed{call.arg(0).asInt()}, call.arg(1).asInt()); });
}

}  // namespace devserver
