/*
 * Builds a role's message list from two sources when it is asked for. Notices are stored as
 * finished rows, oldest first, in the reader's slot, while fight rows are made afresh from the
 * stored fights. Both have the same shape, so they can be sorted together by time.
 */
#include "devserver/role/MessageLog.h"

#include <algorithm>

#include "devserver/fight/Fight.h"

namespace devserver {
namespace {

constexpr int kTextAttackWon = 31621;
constexpr int kTextAttackLost = 31622;
constexpr int kTextDefenceLost = 31623;
constexpr int kTextDefenceWon = 31624;

constexpr int kNoticeType = 0;
constexpr int kFightType = 1;
constexpr std::size_t kNoticesKept = 20;

Value rowOf(int type, const Value& id, int textId, const Role& about, const Value& time) {
    return Value::map({{"Id", id}, {"Type", type}, {"LanguageId", textId}, {"Param", about["Name"]}, {"Time", time}});
}

// The same fight reads differently for its two sides: if the attacker won, the attacker gets 31621
// and the defender 31623. The other side's name is read now, whereas a notice keeps the name from
// when it was logged.
Value fightRow(const Role& role, const Value& fight) {
    const bool attacked = fight["attacker"] == role.id();
    const bool attackWon = fight["isWon"].isTrue();
    const int textId =
        attacked ? (attackWon ? kTextAttackWon : kTextAttackLost) : (attackWon ? kTextDefenceLost : kTextDefenceWon);
    const Role other(role.call(), fight[attacked ? "defender" : "attacker"].asInt());
    return rowOf(kFightType, fight["id"], textId, other, fight["time"]);
}

}  // namespace

void logNotice(const Role& reader, int textId, const Role& about) {
    if (reader.kind() == Role::Kind::rival) return;
    Value::List& notices = reader.state("notices").editList();
    notices.push_back(rowOf(kNoticeType, 0, textId, about, reader.call().now()));
    // One row comes in per call, so dropping the oldest one is enough to hold the limit.
    if (notices.size() > kNoticesKept) notices.erase(notices.begin());
}

Value messagesOf(const Role& role) {
    Value::List rows = role.state("notices").items();
    for (const Value& fight : storedFights(role)) rows.push_back(fightRow(role, fight));
    std::ranges::stable_sort(rows, {}, [](const Value& row) { return row["Time"].asNumber(); });
    // Reversing a stable ascending sort also turns round rows of equal time: the later of two
    // notices comes first, and fights come before notices.
    std::ranges::reverse(rows);
    return Value::list(std::move(rows));
}

}  // namespace devserver
