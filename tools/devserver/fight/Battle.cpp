/*
 * Plays a battle by turns and writes down, as it goes, the record that the client replays. A round
 * fixes an order among the living; each turn applies lingering harm, ages the buffs, lets the
 * fighter act if it is not held, and then settles the deaths. Skills, buffs and effects come from
 * the tables. Damage and healing pass through deal, so health and record stay in step. Random
 * numbers are drawn in a fixed sequence, so adding, dropping or moving a draw changes the battle
 * that a given state of the generator yields.
 */
#include "devserver/fight/Battle.h"

#include <algorithm>
#include <map>

namespace devserver {
namespace {

using platform::toInt;

constexpr int kMostRounds = 30;
constexpr int kHarmOfABuff = 2;
constexpr int kAllies = 1;
constexpr int kBearer = 1;

constexpr double kFatalFactor = 1.5;
constexpr double kFuryFactor = 1.3;
constexpr double kBarrierFactor = 0.6;
constexpr double kLingeringShare = 0.05;  // of the full health, each round
constexpr double kReturnedShare = 0.3;    // of a blow, leeched or thrown back
constexpr double kRebirthShare = 0.3;
constexpr double kWoundedShare = 0.7;

/// What the rules make of a row of effect.dat, by its Type.
enum class Effect {
    burn = 1,
    poison,
    freeze,
    stun,
    barrier,
    regrowth,
    fury,
    hex,
    focus,
    leech = 11,
    thorns = 13,
    rebirth
};

struct Buff {
    Effect effect;
    int turnsLeft;
};

struct Combatant : Fighter {
    std::map<int, Buff> buffs;  ///< By buff skill.
    int turns = 0;

    bool isAlive() const { return hp > 0; }
    double stat(std::string_view name) const { return stats[name].asNumber(); }
    double health() const { return static_cast<double>(hp) / maxHp(); }
    // With nine seats a side, seats 5 and 14 both lie in row 1 and column 1 of their own side.
    int row() const { return (seat - 1) % 3; }
    int column() const { return (seat - 1) % kSeatsASide / 3; }

    /// The buff skill by which it is under that effect, or 0.
    int under(Effect effect) const {
        const auto found = std::ranges::find_if(buffs, [&](const auto& buff) { return buff.second.effect == effect; });
        return found == buffs.end() ? 0 : found->first;
    }
};

using Combatants = std::vector<Combatant*>;

/// A chance that one stat raises and another lowers.
double contest(double base, double advantage, double highest) {
    // With base 0.1 and highest 0.3, an advantage of 40 gives 0.2; from 80 up it stays at 0.3, and
    // from -20 down at 0.05.
    return std::clamp(base + advantage / 400, base / 2, highest);
}

Value& harmsOf(Value& harms, const Combatant& fighter) {
    Value& entry = harms.edit(std::to_string(fighter.seat));
    if (entry.isNone()) entry = Value::map({{"list", Value::list()}, {"die", 0}, {"dodge", 0}});
    return entry;
}

/// A negative amount heals.
void deal(Value& harms, Combatant& fighter, int amount, Value item) {
    // Health is clamped but the record keeps the full amount: 50 against 30 health leaves 0 and
    // lists a harm of 50.
    fighter.hp = std::clamp(fighter.hp - amount, 0, fighter.maxHp());
    item.set("harm", amount);
    Value& entry = harmsOf(harms, fighter);
    entry.edit("list").push(std::move(item));
    entry.set("die", fighter.isAlive() ? 0 : 1);
}

void dealByBuff(Value& harms, Combatant& fighter, double amount, int buffSkill) {
    // Keeps a small amount from becoming nothing: 0.4 harms by 1 and -0.4 heals by 1.
    const int whole = amount < 0 ? std::min(-1, toInt(amount)) : std::max(1, toInt(amount));
    deal(harms, fighter, whole, Value::map({{"type", kHarmOfABuff}, {"skill", buffSkill}}));
}

void listBuffs(Value& entry, const Combatant& fighter) {
    Value carried = Value::list();
    for (const auto& [buffSkill, buff] : fighter.buffs) carried.push(Value::map({{"BuffSkillId", buffSkill}}));
    entry.edit("buff").set(std::to_string(fighter.seat), Value::map({{"Buff+", carried}, {"Buff-", Value::list()}}));
}

class Battle {
public:
    Battle(const Tables& tables, platform::Random& random, const Team& fighters) : tables_(tables), random_(random) {
        // The random start of 0 or 1 shifts the turn on which an active skill falls due. The
        // vector must not grow after this, since Combatants holds pointers into it.
        for (const Fighter& fighter : fighters) fighters_.push_back({fighter, {}, random.between(0, 1)});
    }

    BattleOutcome run() {
        Value record = Value::list();
        for (int round = 0; round < kMostRounds && !isOver(); ++round) {
            round_ = Value::list();
            // The order is fixed for the round; the fallen are passed over, while one reborn
            // before its turn still takes it.
            for (Combatant* fighter : turnOrder()) {
                if (fighter->isAlive() && !isOver()) takeTurn(*fighter);
            }
            record.push(round_);
        }
        // Running out of rounds with both sides standing is a loss, and so is the fall of both.
        return {record, Team(fighters_.begin(), fighters_.end()), living(true).empty() && !living(false).empty()};
    }

private:
    Combatants living(bool ofEnemy) {
        Combatants side;
        for (Combatant& fighter : fighters_) {
            if (fighter.isAlive() && fighter.isEnemy() == ofEnemy) side.push_back(&fighter);
        }
        std::ranges::sort(side, {}, &Combatant::seat);
        return side;
    }

    bool isOver() { return living(true).empty() || living(false).empty(); }
    bool happens(double chance) { return random_.next() < chance; }

    /// The sides alternate, each from the front to the back.
    Combatants turnOrder() {
        const Combatants own = living(false);
        const Combatants enemy = living(true);
        Combatants order;
        for (std::size_t i = 0; i < std::max(own.size(), enemy.size()); ++i) {
            if (i < own.size()) order.push_back(own[i]);
            if (i < enemy.size()) order.push_back(enemy[i]);
        }
        return order;
    }

    void takeTurn(Combatant& actor) {
        Value entry;
        if (Value harms = lingeringHarms(actor); !harms.isNone()) entry.edit("init").set("harms", harms);
        // Read before expired buffs are erased, so a hold on its last turn still costs that turn.
        // Expiry also precedes the countdown: a stun with Bouts 2 starts at 1, drops to 0 on the
        // first held turn and is erased on the second.
        const bool isHeld = actor.under(Effect::freeze) || actor.under(Effect::stun) || actor.under(Effect::hex);
        if (std::erase_if(actor.buffs, [](auto& buff) { return buff.second.turnsLeft == 0; }) > 0)
            listBuffs(entry, actor);
        for (auto& [buffSkill, buff] : actor.buffs) --buff.turnsLeft;
        if (actor.isAlive() && !isHeld) act(actor, entry);
        finishEntry(entry);
    }

    Value lingeringHarms(Combatant& fighter) const {
        Value harms;
        // Regrowth goes first so that it can save a life: with 5 of 200 health it gives 15 and
        // burn then leaves 5, where burn first would kill.
        for (const Effect effect : {Effect::regrowth, Effect::burn, Effect::poison}) {
            const int buffSkill = fighter.under(effect);
            if (buffSkill == 0 || !fighter.isAlive()) continue;
            const double amount = fighter.maxHp() * kLingeringShare;
            dealByBuff(harms, fighter, effect == Effect::regrowth ? -amount : amount, buffSkill);
        }
        return harms;
    }

    /// The fallen lose their buffs, and those who were to be reborn rise in an entry of their own.
    void finishEntry(Value& entry) {
        Value rebirths;
        for (Combatant& fighter : fighters_) {
            // Clearing the buffs below marks a death as settled, so later turns pass over that
            // fighter.
            if (fighter.isAlive() || fighter.buffs.empty()) continue;
            if (const int buffSkill = fighter.under(Effect::rebirth)) {
                dealByBuff(rebirths, fighter, -fighter.maxHp() * kRebirthShare, buffSkill);
                // Its own buff skill is taken away, so that it does not place rebirth on itself
                // again.
                fighter.buffSkill = 0;
            }
            fighter.buffs.clear();
            listBuffs(entry, fighter);
        }
        if (!entry.isNone()) round_.push(entry);
        // After the turn's entry, so that the replay shows the fall before the rise.
        if (!rebirths.isNone()) round_.push(Value::map({{"init", Value::map({{"harms", rebirths}})}}));
    }

    void act(Combatant& actor, Value& entry) {
        const Value& skill = chooseSkill(actor);
        const bool heals = skill["Target"] == kAllies;
        const Combatants targets = chooseTargets(actor, skill);
        Value harms;
        for (Combatant* target : targets) {
            entry.edit("beAttack").push(target->seat);
            if (heals) {
                heal(harms, actor, *target, skill);
            } else {
                strike(harms, actor, *target, skill);
            }
        }
        entry.set("attack", Value::map({{"id", actor.seat}, {"skill", skill["BaseId"]}}));
        entry.set("harms", harms);
        tryBuffSkill(entry, actor, heals ? nullptr : targets.front());
    }

    const Value& chooseSkill(Combatant& actor) {
        const Value& card = tables_["card"].find(actor.record[0]);
        const Value& active = tables_["skill"].find(card["ActiveSkill"]);
        // Counts turns, not uses: with CdCycle 3 and a start of 1 the skill falls due on the
        // second turn and then on each third one. If it is of no use then, it waits for the next
        // cycle. The lower bound of 1 avoids a division by zero.
        const bool isDue = ++actor.turns % std::max(1, active["CdCycle"].asInt()) == 0;
        const auto isWounded = [](const Combatant* ally) { return ally->health() < kWoundedShare; };
        const bool isOfUse = active["Target"] != kAllies || std::ranges::any_of(living(actor.isEnemy()), isWounded);
        return isDue && isOfUse && !active.isNone() ? active : tables_["skill"].find(card["GeneralSkill"]);
    }

    /// The weakest allies, or the enemies nearest to the front and to the actor's row.
    Combatants chooseTargets(const Combatant& actor, const Value& skill) {
        const bool heals = skill["Target"] == kAllies;
        Combatants targets = living(actor.isEnemy() == heals);
        std::ranges::stable_sort(targets, {}, [&](const Combatant* target) {
            // Rows differ by at most 2, so the column decides first. For an actor on seat 2, seat
            // 11 scores 0 and seats 10 and 12 score 1; the stable sort leaves 10 before 12.
            return heals ? target->health() : target->column() * 3 + std::abs(target->row() - actor.row());
        });
        // Needs at least one target, which holds here: enemies are left when a turn starts, and a
        // healer counts among its allies. Range 0 still gives one target, and a large Range gives
        // all.
        targets.resize(std::clamp<std::size_t>(skill["Range"].asInt(), 1, targets.size()));
        return targets;
    }

    double forceOf(const Combatant& actor, const Value& skill) {
        const double attack = actor.stat(skill["Attribute"] == 0 ? "PhysicalAttack" : "SpellAttack");
        // An attack of 200 with AttackProb 150 gives between 270 and 330.
        return attack * skill["AttackProb"].asNumber() / 100 * (0.9 + random_.next() * 0.2);
    }

    void heal(Value& harms, const Combatant& actor, Combatant& target, const Value& skill) {
        deal(harms, target, -std::max(1, toInt(forceOf(actor, skill) + actor.stat("Cure"))), Value::map());
    }

    void strike(Value& harms, Combatant& actor, Combatant& target, const Value& skill) {
        if (!actor.under(Effect::focus) && happens(contest(0.06, target.stat("Dodge") - actor.stat("Present"), 0.3))) {
            return harmsOf(harms, target).set("dodge", 1);
        }
        const bool isFatal = happens(contest(0.1, actor.stat("Fatal") - target.stat("Ductility"), 0.3));
        const double force = std::max(1.0, forceOf(actor, skill));
        const double defense = target.stat(skill["Attribute"] == 0 ? "PhysicalDefense" : "SpellDefense");
        // Defense weakens a blow without cancelling it: force 100 gives 50 against defense 100 and
        // 25 against 300.
        double blow = force * force / (force + defense);
        if (isFatal) blow *= kFatalFactor;
        if (actor.under(Effect::fury)) blow *= kFuryFactor;
        if (target.under(Effect::barrier)) blow *= kBarrierFactor;
        deal(harms, target, std::max(1, toInt(blow)), Value::map({{"fatal", isFatal ? 1 : 0}}));

        // An actor killed by thorns goes on through its other targets, but leech must not bring it
        // back to life. A target killed by the blow still returns its thorns, as buffs are cleared
        // only in finishEntry.
        if (!actor.isAlive()) return;
        if (const int leech = actor.under(Effect::leech)) dealByBuff(harms, actor, -blow * kReturnedShare, leech);
        if (const int thorns = target.under(Effect::thorns)) dealByBuff(harms, actor, blow * kReturnedShare, thorns);
    }

    void tryBuffSkill(Value& entry, Combatant& actor, Combatant* struck) {
        const Value& buffSkill = tables_["buffskill"].find(actor.buffSkill);
        if (buffSkill.isNone() || !happens(buffSkill["BuffProb"].asNumber() / 100)) return;
        Combatant* bearer = buffSkill["Target"] == kBearer ? &actor : struck;
        if (!bearer || !bearer->isAlive()) return;
        const Value& buff = tables_["buff"].find(buffSkill["BuffId"]);
        const auto effect = static_cast<Effect>(tables_["effect"].find(buff["EffectList"])["Type"].asInt());
        // Keyed by the buff skill, so a repeat renews the count instead of stacking.
        bearer->buffs[actor.buffSkill] = {effect, std::max(0, buff["Bouts"].asInt() - 1)};
        listBuffs(entry, *bearer);
    }

    const Tables& tables_;
    platform::Random& random_;
    std::vector<Combatant> fighters_;
    Value round_;
};

}  // namespace

BattleOutcome simulateBattle(const Tables& tables, platform::Random& random, const Team& fighters) {
    return Battle(tables, random, fighters).run();
}

}  // namespace devserver
