/*
 * Turns a combat reply's nested values into rounds of entries that `CombatScript` can play. `read`
 * walks rounds and entries, and `readEntry` gathers the attacker, the targets, the harms and the
 * buffs of one. Ids are replaced by table rows on the way, and an id without a row gives null or
 * is dropped.
 */
#include "velmor/module/combat/RecordReader.h"

#include <cmath>

#include "velmor/module/buffSkill/BuffSkillObj.h"

namespace velmor::model {
namespace {

constexpr int kHarmFromBuff = 2;

}  // namespace

CombatRecord RecordReader::read(const Value& record) const {
    CombatRecord rounds;
    for (const Value& round : record.items()) {
        // A round without entries still takes its place, so the indices match the record's.
        CombatRound& entries = rounds.emplace_back();
        for (const Value& entry : round.items()) entries.push_back(readEntry(entry));
    }
    return rounds;
}

CombatObj RecordReader::readEntry(const Value& entry) const {
    CombatObj decoded;
    // Left unset when absent, which lets the player skip its first step.
    if (const Value& harms = entry["init"]["harms"]; !harms.isNone()) decoded.initharms = readHarms(harms);
    decoded.attack_id = entry["attack"]["id"].asInt();
    // Null for an unknown skill; `CombatScript` then plays the entry without an actor.
    decoded.attack_skllObj = lookUp(skills, entry["attack"]["skill"].asInt());
    for (const Value& seat : entry["beAttack"].items()) decoded.beAttacks.push_back(seat.asInt());
    decoded.harms = readHarms(entry["harms"]);
    for (const auto& [seat, lists] : entry["buff"].entries()) {
        if (!lists.isNone()) decoded.buffs[parseInt(seat)] = readBuffs(lists);
    }
    return decoded;
}

HarmsMap RecordReader::readHarms(const Value& harms) const {
    HarmsMap decoded;
    for (const auto& [seat, harm] : harms.entries()) {
        if (harm.isNone()) continue;  // a gap in a map that came as a list
        // Made even when the list is empty, so that a death or a dodge without harm is kept.
        SeatHarm& onSeat = decoded[parseInt(seat)];
        for (const Value& item : harm["list"].items()) onSeat.list.push_back(readHarmItem(item));
        onSeat.die = harm["die"].asInt();
        onSeat.dodge = harm["dodge"].asInt() != 0;
    }
    return decoded;
}

HarmItem RecordReader::readHarmItem(const Value& item) const {
    HarmItem decoded{.fatal = item["fatal"].asInt() != 0};
    // Exact: a harm that is no number shows its icon alone.
    if (const Value& harm = item["harm"]; !harm.isNone() && std::isfinite(harm.exactNumber())) {
        decoded.harm = harm.exactNumber();
    }
    // The effect is found in three steps: skill row, its buff, the buff's effect. A miss on the
    // way leaves `effect` null and the harm as it is.
    if (item["type"].asInt() == kHarmFromBuff) {
        decoded.skill = lookUp(buffSkills, item["skill"].asInt());
        const auto buff = decoded.skill ? lookUp(buffs, decoded.skill->BuffId) : nullptr;
        if (buff) decoded.effect = lookUp(effects, parseInt(buff->EffectList));
    }
    return decoded;
}

BuffList RecordReader::readBuffs(const Value& lists) const {
    BuffList carried;
    // "Buff-" holds the harmful buffs, not the removed ones.
    for (const char* list : {"Buff+", "Buff-"}) {
        for (const Value& buff : lists[list].items()) {
            if (auto row = lookUp(buffSkills, buff["BuffSkillId"].asInt())) carried.push_back(std::move(row));
        }
    }
    return carried;
}

}  // namespace velmor::model
