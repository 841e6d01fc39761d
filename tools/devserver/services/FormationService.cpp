// Setting up for a fight: the team, its captain, and the players who offer to help in the campaign.

#include <algorithm>

#include "devserver/Services.h"
#include "devserver/role/Cards.h"
#include "devserver/role/Refusals.h"

namespace devserver {
namespace {

constexpr std::size_t kStrangersOffered = 6;

Value saveTeam(Call& call) {
    Cards cards{Role(call)};
    cards.setTeam(call.arg(0));
    return Value::map({{"formation", cards.team()}});
}

Value setCaptain(Call& call) {
    Cards(Role(call)).setCaptain(call.arg(0));
    return {};
}

/// The friends, and then the rivals who are nearest in level.
std::vector<int> helpersOf(const Role& role, const Value& friends) {
    // Role ids from `kFirstRivalId` up to, but not including, `kFirstRivalId + kRivalCount` are
    // scanned. Friends are skipped here because they are put at the head of the list anyway.
    std::vector<std::pair<int, int>> strangers;  // level difference and id
    for (int id = Role::kFirstRivalId; id < Role::kFirstRivalId + Role::kRivalCount; ++id) {
        if (friends.has(std::to_string(id))) continue;
        // The difference stands first in the pair, so the sort goes by nearness and a tie goes to
        // the lower id. For a role of level 20, rival 105 at level 22 and rival 102 at level 18
        // both differ by 2, and 102 comes first.
        strangers.emplace_back(std::abs(Role(role.call(), id).level() - role.level()), id);
    }
    std::ranges::sort(strangers);
    // Without the `min`, fewer than six strangers would make `resize` pad the list with {0, 0}
    // pairs, which would then be offered as helpers with id 0.
    strangers.resize(std::min(strangers.size(), kStrangersOffered));

    std::vector<int> helpers;
    for (const auto& [id, entry] : friends.entries()) helpers.push_back(platform::parseInt(id));
    for (const auto& [difference, id] : strangers) helpers.push_back(id);
    return helpers;
}

Value getHelpList(Call& call) {
    const Role role(call);
    require(!call.tables()["barrier"].find(call.arg(0)).isNone(), kTextNotAllowed);
    const Value friends = Value::map(role.state("friends").entries());

    Value help = Value::map();
    Value captains = Value::map();
    for (const int id : helpersOf(role, friends)) {
        const Role helper(call, id);
        const Cards cards(helper);
        const std::string captain = cards.captain();
        Value entry = helper.profile();
        entry.set("CaptainCard", captain);
        help.set(std::to_string(id), std::move(entry));
        // The entry names its captain by card id and `cardList` holds the record under that same
        // id, so the two belong together. A helper without a captain is still offered, with an
        // empty `CaptainCard` and no record.
        if (!captain.empty()) captains.set(captain, cards.record(captain));
    }
    return Value::map({{"barrier", call.arg(0)}, {"help", help}, {"cardList", captains}, {"friend", friends}});
}

}  // namespace

void addFormationService(Services& services) {
    services.method(Protocol_AMF::formationPlay, saveTeam);
    services.method(Protocol_AMF::setCaptainCard, setCaptain);
    services.method(Protocol_AMF::getHelpList, getHelpList);
}

}  // namespace devserver
