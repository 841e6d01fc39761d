#include "devserver/role/StartingSets.h"

#include <algorithm>

#include "devserver/role/Cards.h"
#include "devserver/role/Equipment.h"
#include "devserver/role/Goods.h"

namespace devserver {
namespace {

/// The captain's position first.
constexpr int kTeamPositions[] = {5, 2, 8, 1, 3};
constexpr int kSlotCount = 6;
constexpr int kCurrencyType = 1;
constexpr int kVeteranStackSize = 30;

// A starter's evolved forms follow its id.
constexpr int kBlueForm = 1;
constexpr int kPurpleForm = 2;
constexpr int kOrangeForm = 3;

struct CardAtLevel {
    int definitionId;
    int level = 1;
};

/// Returns the captain's Id.
std::string giveTeam(const Role& role, const std::vector<CardAtLevel>& members) {
    Cards cards(role);
    Value team;
    for (std::size_t i = 0; i < members.size(); ++i) {
        team.set(std::to_string(kTeamPositions[i]), cards.add(members[i].definitionId, members[i].level));
    }
    cards.setTeam(team);
    return cards.captain();
}

void dress(const Role& role, const std::string& cardId, int grade) {
    for (int slot = 1; slot <= kSlotCount; ++slot) Cards(role).wear(cardId, Equipment(role).add(grade * 100 + slot));
}

void grantAll(const Role& role, std::initializer_list<const char*> rewards) {
    for (const char* reward : rewards) grantReward(role, reward);
}

void equipPlayer(const Role& role) {
    giveTeam(role, {{role["RegCaptain"].asInt()}, {21103}});
    grantAll(role, {"0|21303|1", "0|30001|2", "0|40001|1", "1|10006|2", "1|10011|2", "1|10026|1", "1|10100|1"});
}

void equipVeteran(const Role& role) {
    // Ready for casting on both paths, for casting on the S path, for a purple luck evolution, to grow, and for a
    // blue luck evolution.
    const int leader = role["RegCaptain"].asInt() + kOrangeForm;
    const std::string captain = giveTeam(role, {{leader, 60}, {23114, 70}, {23310, 50}, {23210, 45}, {22205, 30}});
    Cards cards(role);
    cards.set(captain, CardField::BuffId, 5);
    cards.set(captain, CardField::CaptainBuffId, 101);
    dress(role, captain, 4);

    // Ready for an item evolution and for a conversion; then reserves, fodder and a piece of every grade.
    cards.add(21103, 15);
    cards.add(10905, 20);
    cards.set(cards.add(24115, 40), CardField::IsLock, 1);
    grantAll(role, {"0|25400|1", "0|23310|2", "0|22205|3", "0|22405|1", "0|21203|2", "0|30002|3", "0|30007|2",
                    "0|40001|6", "0|40002|3", "0|40003|1", "0|40011|1"});
    grantAll(role, {"2|506|1", "2|401|1", "2|306|1", "2|302|1", "2|203|2", "2|204|1", "2|105|3", "2|101|2", "2|1|1"});

    for (const Value& item : role.call().tables()["item"].rows()) {
        if (item["Type"] != kCurrencyType) giveItem(role, item["BaseId"].asInt(), kVeteranStackSize);
    }
}

/// The heroes that rivals of one stage field. Their ids are 100 apart.
struct RivalStage {
    int fromLevel;
    int leaderForm;
    int firstHero;
    int heroCount;
    int equipmentGrade;
};

constexpr RivalStage kRivalStages[] = {
    {55, kOrangeForm, 23113, 8, 4},
    {35, kPurpleForm, 23110, 8, 2},
    {12, kBlueForm, 22106, 6, 0},
    {0, 0, 21103, 4, 0},
};

void equipRival(const Role& role) {
    const int level = role.level();
    const RivalStage& stage = *std::ranges::find_if(kRivalStages, [&](const auto& s) { return level >= s.fromLevel; });
    std::vector<CardAtLevel> members{{role["RegCaptain"].asInt() + stage.leaderForm, level}};
    for (int i = 0; i < std::min(1 + level / 5, 4); ++i) {
        members.push_back({stage.firstHero + (role.id() + i) % stage.heroCount * 100, level});
    }
    const std::string captain = giveTeam(role, members);
    if (stage.equipmentGrade > 0) dress(role, captain, stage.equipmentGrade);
}

}  // namespace

void giveStartingSet(Role& role) {
    switch (role.kind()) {
        case Role::Kind::player: return equipPlayer(role);
        case Role::Kind::veteran: return equipVeteran(role);
        case Role::Kind::rival: return equipRival(role);
    }
}

}  // namespace devserver
