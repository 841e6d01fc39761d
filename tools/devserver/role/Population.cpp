/*
 * Fills the world with its first accounts and roles, and later adds the roles that players create.
 * Veteran, rivals and new players go through the same enrolment, which writes the role's fields,
 * brings its day and stamina up to date and then runs the services' steps on it. They differ in
 * the standing they start from. Role ids carry meaning, since Role::kind tells rivals, veteran and
 * players apart by them.
 */
#include "devserver/role/Population.h"

#include <algorithm>

#include "devserver/Calendar.h"

namespace devserver {
namespace {

constexpr int kTutorialDone = 999;

/// How far a role has come when it is made.
struct Standing {
    int level = 1;
    int rank = 1;
    int gold = 10'000;
    int diamonds = 200;
    int honour = 0;
    int paid = 0;
    int guideStep = 0;
    int daysPlayed = 0;
};

constexpr Standing kVeteran{.level = 60,
                            .rank = 23,
                            .gold = 2'000'000,
                            .diamonds = 20'000,
                            .honour = 60'000,
                            .paid = 600,
                            .guideStep = kTutorialDone,
                            .daysPlayed = 30};

// The fields must be written before a Role is made, since its constructor refuses an id without a
// role. The steps run last and find today's counters in place. Level is not stored: Exp is set to
// the total at which the wanted level begins.
void enrol(Call& call, const Services::RoleSteps& steps, int id, const Newcomer& newcomer, const Standing& standing) {
    call.stateOf(id, "role") = Value::map({
        {"Rid", id},
        {"Uid", std::to_string(newcomer.accountId)},
        {"ServerId", newcomer.serverId},
        {"Name", newcomer.name},
        {"Camp", newcomer.camp},
        {"RegCaptain", newcomer.starterCard},
        {"Captain", newcomer.starterCard},
        {"Exp", call.tables()["exp"].find(standing.level)["PlayerTotalExp"]},
        {"Rank", standing.rank},
        {"Gold", standing.gold},
        {"Money", standing.diamonds},
        {"Honour", standing.honour},
        {"Stamina", call.tables().setting("InitStamina")},
        {"PayNum", standing.paid},
        {"GuideNum", standing.guideStep},
        {"BagNum", 0},
        {"FriendNum", 0},
        {"EquipmentNum", 0},
        {"Combat", 0},
        {"RegTime", call.now() - standing.daysPlayed * kSecondsADay},
        {"LoginTime", call.now()},
    });
    Role role(call, id);
    role.catchUp();
    for (const auto& step : steps) step(role);
}

/// No two rivals share a given name.
std::string rivalName(const Call& call, int index) {
    const Value::List& names = call.tables()["name"].rows();
    const std::size_t row = index / 2;
    const Value& given = names[row % names.size()][index % 2 == 0 ? "ManName" : "WomanName"];
    // Neighbouring pairs share a row but take its two different given names: index 4 and 5 both
    // use row 2. Given names stay distinct for 40 rivals as long as the table has at least 20
    // rows.
    return given.asText() + "·" + names[(index * 7 + 3) % names.size()]["Surname"].asText();
}

void enrolRival(Call& call, const Services::RoleSteps& steps, int index) {
    // Close together at the bottom, where a new player needs a choice of fair fights, and up to level 69.
    const int level = 2 + index * (index + 28) / 39;
    // Whole-number arithmetic: index 0 gives level 2 and rank 1, index 10 level 11 and rank 4,
    // index 39 level 69 and rank 24. Levels never fall as the index rises, which
    // rivalsStrongestFirst relies on.
    const int rank = 1 + level / 3;
    enrol(call, steps, Role::kFirstRivalId + index,
          {.name = rivalName(call, index), .starterCard = kStarterCards[index % 6], .camp = 1 + index % 2},
          {.level = level, .rank = rank, .honour = 150 * rank, .guideStep = kTutorialDone, .daysPlayed = level});
}

}  // namespace

void populate(Call& call, const Services::RoleSteps& steps) {
    // The veteran's presence marks a world that is already filled, so a repeated call changes
    // nothing.
    if (call.hasRole(Role::kVeteranId)) return;
    // Opened first so that it gets account 1 and the veteran account 2; ids follow the order of
    // opening.
    accountIdOf(call, "player");
    const Newcomer veteran{
        .name = "Veteran", .starterCard = kStarterCards[0], .accountId = accountIdOf(call, "veteran")};
    enrol(call, steps, Role::kVeteranId, veteran, kVeteran);
    for (int index = 0; index < Role::kRivalCount; ++index) enrolRival(call, steps, index);
}

int accountIdOf(Call& call, const std::string& name) {
    require(!name.empty(), kTextSessionLost);
    Value& accounts = call.world("accounts");
    if (!accounts.has(name)) accounts.set(name, accounts.size() + 1);
    return accounts[name].asInt();
}

int createRole(Call& call, const Services::RoleSteps& steps, const Newcomer& newcomer) {
    // Needs a populated world: with the veteran at 1001 the first new role gets 1002, above the
    // ids that count as rivals.
    const int id = std::ranges::max(call.roleIds()) + 1;
    enrol(call, steps, id, newcomer, {});
    return id;
}

}  // namespace devserver
