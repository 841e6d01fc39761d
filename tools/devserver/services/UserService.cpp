// Accounts, the server list, role creation and the role login, and the role and day sections of every reply. The
// desktop channel's token is the account's name. Control lines:
//
//     role FIELD VALUE   sets a field of the role (Gold, Money, Stamina, Honour, Rank, PayNum, GuideNum...)
//     level N            gives the role the experience at which that level begins
//     day KEY COUNT      sets one of today's counters, by its key in a day section
//
// The client hears of each with its next reply.

#include <algorithm>
#include <cmath>

#include "devserver/Calendar.h"
#include "devserver/role/Population.h"
#include "platform/text/Utf8.h"
#include "platform/value/Text.h"

namespace devserver {
namespace {

constexpr int kTextBadName = 30711;
constexpr int kTextNameTaken = 30712;
constexpr int kTextServerFull = 30713;
constexpr std::size_t kLongestName = 14;

struct GameServer {
    int id;
    const char* name;
    bool isRecommended;
    int load;
    int daysOpen;
};

constexpr GameServer kServers[] = {
    {kHomeServer, "Dawn Harbour", true, 1200, 45},
    {2, "Ember Vale", false, 150, 2},
    {3, "Misty Peaks", false, 2800, 90},
    {4, "Old Crown", false, 5000, 200},
};

bool belongsTo(const Role& role, int accountId) {
    return role["Uid"].asInt() == accountId;
}

std::vector<Role> allRoles(Call& call) {
    std::vector<Role> roles;
    for (const int id : call.roleIds()) roles.emplace_back(call, id);
    return roles;
}

int callerAccount(Call& call) {
    return accountIdOf(call, call.arg(0).asText());
}

Value getServerList(Call& call) {
    Value servers;
    for (const GameServer& server : kServers) {
        servers.set(std::to_string(server.id), Value::map({{"Name", server.name},
                                                           {"Recommend", server.isRecommended ? 1 : 0},
                                                           {"Num", server.load},
                                                           {"Time", call.now() - server.daysOpen * kSecondsADay}}));
    }
    const int account = callerAccount(call);
    Value roles = Value::map();
    for (const Role& role : allRoles(call)) {
        if (!belongsTo(role, account)) continue;
        roles.set(std::to_string(role.id()),
                  Value::map({{"ServerId", role["ServerId"]}, {"LoginTime", role["LoginTime"]}}));
    }
    return Value::map({{"servers", servers}, {"roles", roles}});
}

/// The camp with fewer roles.
Value recommendCamp(Call& call) {
    int lead = 0;
    for (const Role& role : allRoles(call)) {
        if (role.kind() == Role::Kind::player) lead += role["Camp"] == 1 ? 1 : -1;
    }
    return Value::map({{"camp", lead > 0 ? 2 : 1}});
}

/// Names are shown inside rich text, so they may hold no markup.
bool isFitName(const std::string& name) {
    const bool isPlain = std::ranges::none_of(name, [](unsigned char c) { return c < ' ' || c == '<' || c == '>'; });
    return isPlain && !name.empty() && platform::utf16Length(name) <= kLongestName;
}

void checkNewcomer(Call& call, const Newcomer& newcomer) {
    const auto server = std::ranges::find(kServers, newcomer.serverId, &GameServer::id);
    require(server != std::end(kServers), kTextNotAllowed);
    require(server->load < call.tables().coef("ServerState")["Param1"].asInt(), kTextServerFull);
    require(newcomer.camp == 1 || newcomer.camp == 2, kTextNotAllowed);
    require(std::ranges::count(kStarterCards, newcomer.starterCard) > 0, kTextNotAllowed);
    require(isFitName(newcomer.name), kTextBadName);
    for (const Role& role : allRoles(call)) {
        require(!belongsTo(role, newcomer.accountId) || role["ServerId"] != newcomer.serverId, kTextNotAllowed);
        require(role["Name"].asText() != newcomer.name, kTextNameTaken);
    }
}

Value create(Call& call, const Services::RoleSteps& steps) {
    const Newcomer newcomer{.name = std::string(platform::trim(call.arg(2).asText())),
                            .starterCard = call.arg(3).asInt(),
                            .camp = call.arg(4).asInt(),
                            .serverId = call.arg(5).asInt(),
                            .accountId = callerAccount(call)};
    checkNewcomer(call, newcomer);
    const int id = createRole(call, steps, newcomer);
    return Value::map({{"token", call.arg(0)}, {"rid", id}, {"serverID", newcomer.serverId}});
}

/// What the client knows of the role once a reply has reached it.
Value snapshotOf(const Role& role) {
    return Value::map({{"role", role.fields()}, {"day", role.daySection()}, {"vip", role.vipRow()["BaseId"]}});
}

/// The other services fill their parts in with `services.after(Protocol_AMF::roleLogin, ...)`.
Value login(Call& call) {
    Role role(call, call.arg(2).asInt());
    require(belongsTo(role, callerAccount(call)), kTextNotAllowed);
    const std::string key = call.signIn(role.id(), role["Uid"].asText(), role["ServerId"].asInt());
    role.catchUp();
    role.set("LoginTime", call.now());
    role.state("told") = snapshotOf(role);

    Value reply = Value::map({{"seesionKey", key},
                              {"initRole", role.fields()},
                              {"buff", Value::map(role.buffs().entries())},
                              {"initDay", role.daySection()}});
    for (const char* part : {"initItem", "initEquipment", "initCard", "initFormation", "initQuest", "initPass"}) {
        reply.set(part, Value::map());
    }
    for (const char* count : {"newEmail", "newMessage", "requestNum"}) reply.set(count, 0);
    return reply;
}

/// The client works out what is left of these, and at what price, only as they arrive.
void resendVipCounters(const Role& role, Value& data) {
    for (const Day key : {Day::captainStudies, Day::smithyMakes, Day::purchaseMap}) {
        data.edit("day").edit("base").set(std::to_string(static_cast<int>(key)), role.today(key));
    }
}

/// Compares with what the client was last told, so that nothing is lost when a reply cannot carry it.
void addSections(Call& call, Value& data) {
    if (!carriesSections(call) || !data.isMap()) return;
    const Role role(call);
    const Value day = role.daySection();
    Value& told = role.state("told");

    if (Value fields = changes(told["role"], role.fields()); !fields.isNone()) data.set("role", std::move(fields));
    for (const char* part : {"base", "barrier"}) {
        if (Value counts = changes(told["day"][part], day[part]); !counts.isNone()) {
            data.edit("day").set(part, std::move(counts));
        }
    }
    if (told["vip"] != role.vipRow()["BaseId"]) resendVipCounters(role, data);
    told = snapshotOf(role);
}

/// The words of a control line are texts, where the client expects numbers.
Value numberOrText(const Value& word) {
    const double number = word.exactNumber();
    return std::isnan(number) ? word : Value(number);
}

void addControls(Services& services) {
    services.control("role", [](Call& call) { Role(call).set(call.arg(0).asText(), numberOrText(call.arg(1))); });
    services.control("level", [](Call& call) {
        const Value& row = call.tables()["exp"].find(call.arg(0));
        require(!row.isNone(), kTextNotAllowed);
        Role(call).set("Exp", row["PlayerTotalExp"]);
    });
    services.control("day", [](Call& call) { Role(call).today(Day{call.arg(0).asInt()}) = call.arg(1).asInt(); });
}

}  // namespace

void addUserService(Services& services) {
    const auto steps = services.newRoleSteps();
    services.beforeEach([steps](Call& call) {
        if (call.method().starts_with("user.")) populate(call, *steps);
        if (carriesSections(call)) Role(call).catchUp();
    });
    services.afterEach(addSections);

    services.method(Protocol_AMF::getUserInfo, [](Call& call) { return Value::map({{"Id", callerAccount(call)}}); });
    services.method(Protocol_AMF::getServerList, getServerList);
    services.method(Protocol_AMF::recommendCamp, recommendCamp);
    services.method(Protocol_AMF::roleCreate, [steps](Call& call) { return create(call, *steps); });
    services.method(Protocol_AMF::roleLogin, login);
    services.method(Protocol_AMF::flashError, [](Call&) { return Value(); });
    addControls(services);
}

}  // namespace devserver
