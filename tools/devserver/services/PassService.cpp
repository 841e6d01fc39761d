// The progress in the campaign: what a role starts with, its part of the role login, and the pass section of every
// reply. Control line:
//
//     clear LEVEL...   counts a clear of each of those levels

#include "devserver/Services.h"
#include "devserver/role/Passes.h"

namespace devserver {
namespace {

constexpr int kVeteranNormalStages = 6;
constexpr int kVeteranEliteStages = 2;

void startCampaign(Role& role) {
    if (role.kind() == Role::Kind::rival) return;
    for (const Value& level : role.call().tables()["barrier"].rows()) {
        const bool isElite = level["Difficulty"] == kEliteLevel;
        // The client gives no tries to an elite level that the day section does not name.
        if (isElite) role.eliteFightsToday().set(level["BaseId"].asText(), 0);
        const bool isBehindVeteran = level["Index"].asInt() < (isElite ? kVeteranEliteStages : kVeteranNormalStages);
        if (role.kind() == Role::Kind::veteran && isBehindVeteran) countClear(role, level["BaseId"].asInt());
    }
}

void addLoginPart(Call& call, Value& reply) {
    const Role role(call);
    role.state("toldPasses") = passesOf(role);
    reply.set("initPass", passesOf(role));
}

void addSection(Call& call, Value& data) {
    if (!carriesSections(call) || !data.isMap()) return;
    const Role role(call);
    const Value passes = passesOf(role);
    Value& told = role.state("toldPasses");
    for (const auto& [difficulty, clears] : passes.asMap()) {
        if (Value news = changes(told[difficulty], clears); !news.isNone())
            data.edit("pass").set(difficulty, std::move(news));
    }
    told = passes;
}

}  // namespace

void addPassService(Services& services) {
    services.newRole(startCampaign);
    services.after(Protocol_AMF::roleLogin, addLoginPart);
    services.afterEach(addSection);
    services.control("clear", [](Call& call) {
        for (const Value& level : call.args().items()) countClear(Role(call), level.asInt());
    });
}

}  // namespace devserver
