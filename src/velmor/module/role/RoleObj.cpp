/*
 * Keeps a role's derived values in step with the few values that they follow from. Data enters by
 * name through `setField`, which finds a writer in a table; the writer either assigns a plain
 * field or calls a setter. The setters for experience, bought slots, camp and rank then recompute
 * leadership, sizes, level and rank details from the level and rank tables. Those inputs may
 * arrive in different orders, so each setter works with whatever is known so far.
 */
#include "velmor/module/role/RoleObj.h"

#include <algorithm>

namespace velmor::model {
namespace {

/// Both terms may come from the server, so the sum wraps instead of overflowing.
int sum(double a, double b) {
    return toInt(a + b);
}

// The `assign` overloads choose how a value is read by the type of the field, so a table entry
// need only name the field. A field of a new type needs its own overload.
void assign(int& field, const Value& value) {
    field = value.asInt();
}
void assign(bool& field, const Value& value) {
    field = value.isTrue();
}
void assign(std::string& field, const Value& value) {
    field = value.asText();
}
void assign(Value& field, const Value& value) {
    field = value;
}
void assign(Observable<int>& field, const Value& value) {
    field = value.asInt();
}
void assign(Observable<bool>& field, const Value& value) {
    field = value.isTrue();
}
// Changes the count inside the existing item instead of replacing the item, so whoever holds a
// reference to it sees the new count. The item must not be null.
void assign(const Ref<ItemObj>& currency, const Value& value) {
    currency->Num = value.asNumber();
}

template <auto field>
void write(RoleObj& role, const Value& value) {
    assign(role.*field, value);
}

// For fields with dependent values: writing them directly would leave those values stale.
template <void (RoleObj::*setter)(int)>
void call(RoleObj& role, const Value& value) {
    (role.*setter)(value.asInt());
}

struct Writer {
    std::string_view name;
    void (*write)(RoleObj&, const Value&);
};

// Names are matched exactly, including case, and a name that is not listed here has no effect in
// `setField`. An entry whose field feeds other values must go through its setter; `Exp` has a
// lambda because its setter takes a double, which `call` does not fit.
constexpr Writer kWriters[] = {
    {"Honour", write<&RoleObj::Honour>},
    {"Money", write<&RoleObj::Money>},
    {"Gold", write<&RoleObj::Gold>},
    {"Stamina", write<&RoleObj::Stamina>},
    {"Exp", [](RoleObj& role, const Value& value) { role.setExp(value.asNumber()); }},
    {"Camp", call<&RoleObj::setCamp>},
    {"Rank", call<&RoleObj::setRank>},
    {"BuyLeadership", call<&RoleObj::setBuyLeadership>},
    {"BagNum", call<&RoleObj::setBagNum>},
    {"FriendNum", call<&RoleObj::setFriendNum>},
    {"Rid", write<&RoleObj::Rid>},
    {"Name", write<&RoleObj::Name>},
    {"Uid", write<&RoleObj::Uid>},
    {"Sever", write<&RoleObj::Sever>},
    {"ServerName", write<&RoleObj::ServerName>},
    {"Level", write<&RoleObj::Level>},
    {"BagSize", write<&RoleObj::BagSize>},
    {"FriendSize", write<&RoleObj::FriendSize>},
    {"RankName", write<&RoleObj::RankName>},
    {"UpgradeHonour", write<&RoleObj::UpgradeHonour>},
    {"PveHonour", write<&RoleObj::PveHonour>},
    {"PayNum", write<&RoleObj::PayNum>},
    {"RankWage", write<&RoleObj::RankWage>},
    {"combatMaxSpeed", write<&RoleObj::combatMaxSpeed>},
    {"ArenaNOCD", write<&RoleObj::ArenaNOCD>},
    {"Combat", write<&RoleObj::Combat>},
    {"EquipmentNum", write<&RoleObj::EquipmentNum>},
    {"IsBagFull", write<&RoleObj::IsBagFull>},
    {"Ranking", write<&RoleObj::Ranking>},
    {"LevelRanking", write<&RoleObj::LevelRanking>},
    {"RankRanking", write<&RoleObj::RankRanking>},
    {"AttackRanking", write<&RoleObj::AttackRanking>},
    {"RegTime", write<&RoleObj::RegTime>},
    {"LoginTime", write<&RoleObj::LoginTime>},
    {"LoginDay", write<&RoleObj::LoginDay>},
    {"ContinuationLogin", write<&RoleObj::ContinuationLogin>},
    {"GuideNum", write<&RoleObj::GuideNum>},
    {"buff", write<&RoleObj::buff>},
    {"doubleExpLastTime", write<&RoleObj::doubleExpLastTime>},
    {"IsCombating", write<&RoleObj::IsCombating>},
    {"combatSpeed", write<&RoleObj::combatSpeed>},
    {"combatAdjust", write<&RoleObj::combatAdjust>},
    {"Guild", write<&RoleObj::Guild>},
    {"InviteCode", write<&RoleObj::InviteCode>},
    {"LoginNum", write<&RoleObj::LoginNum>},
    {"MessageTime", write<&RoleObj::MessageTime>},
    {"Platform", write<&RoleObj::Platform>},
    {"HeadImg", write<&RoleObj::HeadImg>},
    {"device", write<&RoleObj::device>},
};

}  // namespace

RoleObj::RoleObj(const Rows<ConfigExpObj>& levels, const Dict<RankHonourObj>& ranks) : levels_(levels), ranks_(ranks) {}

void RoleObj::setField(std::string_view name, const Value& value) {
    const auto writer = std::ranges::find(kWriters, name, &Writer::name);
    if (writer != std::end(kWriters)) writer->write(*this, value);
}

void RoleObj::setCamp(int camp) {
    camp_ = camp;
    // The rank's name depends on the camp, so the current rank is applied again. This also
    // completes a rank that arrived before the camp.
    setRank(rank_);
}

void RoleObj::setExp(double exp) {
    if (exp == exp_) return;
    // Relies on the rows being ordered from the highest level down: the first row whose threshold
    // is met is the level reached. With thresholds 300, 100 and 0, an experience of 150 skips 300
    // and stops at 100.
    const auto reached = std::ranges::find_if(levels_, [&](const auto& row) { return row->PlayerTotalExp <= exp; });
    if (reached == levels_.end()) return;

    ExpObj = *reached;
    // The new value is stored quietly and announced only at the end, so that listeners to `Exp`
    // find the leadership, sizes and level already updated.
    const double old = exp_.store(exp);
    updateLeadership();
    updateBagSize();
    updateFriendSize();
    Level = ExpObj->BaseId;
    exp_.announce(old);
}

void RoleObj::setRank(int rank) {
    // There is no early return for an unchanged rank, since `setCamp` passes the same rank again
    // to refresh the name.
    if (const auto row = getRankHonourObj(rank); row && camp_ > 0) {
        RankName = row->nameFor(camp_);
        RankHonour = row;
        UpgradeHonour = row->Honour;
        // If rank 2 has `Honour` 300 and rank 3 has 500, rank 3 gives `UpgradeHonour` 500 and
        // `PveHonour` 300. Rank 1 has no predecessor and gets 0.
        const auto previous = rank > 1 ? getRankHonourObj(rank - 1) : nullptr;
        PveHonour = previous ? previous->Honour : 0;
    }
    rank_ = rank;
}

void RoleObj::setBuyLeadership(int bought) {
    buyLeadership_ = bought;
    updateLeadership();
}

void RoleObj::setBagNum(int bought) {
    if (bought == bagNum_) return;
    // Same order as in `setExp`: store, recompute the size, then announce.
    const int old = bagNum_.store(bought);
    updateBagSize();
    bagNum_.announce(old);
}

void RoleObj::setFriendNum(int bought) {
    if (bought == friendNum_) return;
    const int old = friendNum_.store(bought);
    updateFriendSize();
    friendNum_.announce(old);
}

void RoleObj::setVipFriendNum(int extra) {
    vipFriendNum_ = extra;
    updateFriendSize();
}

// Previews another level with the present purchases and leaves the record as it is. A level
// without a row gives no result.
std::optional<LevelInfo> RoleObj::getLevelInfo(int level) const {
    const auto found = std::ranges::find_if(levels_, [&](const auto& row) { return row->BaseId == level; });
    if (found == levels_.end()) return std::nullopt;
    const ConfigExpObj& row = **found;
    return LevelInfo{.leadership = sum(buyLeadership_, row.LeadershipLimit),
                     .bagSize = sum(row.BagSize, bagNum_),
                     .level = row.BaseId};
}

void RoleObj::updateLeadership() {
    // Before the first accepted experience there is no level row. The bought part is already kept
    // by then, and `setExp` calls this again once the row is known.
    if (ExpObj) Leadership->Num = sum(buyLeadership_, ExpObj->LeadershipLimit);
}

void RoleObj::updateBagSize() {
    if (ExpObj) BagSize = sum(ExpObj->BagSize, bagNum_);
}

void RoleObj::updateFriendSize() {
    // Added in two steps, so each partial sum is brought back into int range. A level limit of 20
    // with 5 bought and 10 VIP slots gives 35.
    if (ExpObj) FriendSize = sum(sum(ExpObj->FriendLimit, friendNum_), vipFriendNum_);
}

}  // namespace velmor::model
