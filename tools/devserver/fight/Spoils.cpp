/*
 * Rolls what defeated monsters leave and hands it to the role while building the matching part of
 * the reply. Card and item drops are read from each monster's card definition as `Drop` entries,
 * which `grantDrops` rolls one by one and `grantBox` pools into one weighted draw. Both give goods
 * through `grant`.
 */
#include "devserver/fight/Spoils.h"

#include "devserver/role/Cards.h"
#include "devserver/role/Goods.h"
#include "platform/value/Text.h"
#include "velmor/module/item/ItemID.h"

namespace devserver {
namespace {

using platform::parseInt;

constexpr int kBoxes = 4;
constexpr int kCardKind = 0;
constexpr int kItemKind = 1;

struct Drop {
    int kind = kCardKind;
    int id = 0;
    int count = 0;
    int percent = 0;
};

std::vector<Drop> possibleDrops(const Tables& tables, const Fighter& monster, int kind) {
    const Value& card = tables["card"].find(monster.record[0]);
    const auto fields = platform::split(card[kind == kCardKind ? "CardDropInfo" : "ItemDropInfo"].asText(), "|");
    std::vector<Drop> drops;
    // Three fields make a drop: id, count, percent. An incomplete group at the end is ignored, so
    // "12|1|30|15|2" yields one drop.
    for (std::size_t i = 0; i + 2 < fields.size(); i += 3) {
        drops.push_back({kind, parseInt(fields[i]), parseInt(fields[i + 1]), parseInt(fields[i + 2])});
    }
    return drops;
}

void grant(const Role& role, const Drop& drop) {
    grantReward(role, std::to_string(drop.kind) + "|" + std::to_string(drop.id) + "|" + std::to_string(drop.count));
}

/// The rarer a drop, the more seldom it is drawn.
Drop drawFrom(const std::vector<Drop>& drops, platform::Random& random) {
    int total = 0;
    for (const Drop& drop : drops) total += drop.percent;
    // Percents serve as weights here and need not add up to 100. With weights 100, 30 and 10 the
    // total is 140; a ticket of 120 falls to 20, then to -10, and picks the second. The list must
    // not be empty.
    int ticket = random.between(1, total);
    for (const Drop& drop : drops) {
        if ((ticket -= drop.percent) <= 0) return drop;
    }
    return drops.back();
}

Value boxOf(const Drop& drop) {
    return Value::map({{"Type", std::to_string(drop.kind)}, {"Id", drop.id}, {"Num", drop.count}});
}

}  // namespace

Value grantDrops(const Role& role, const Team& monsters) {
    Value reward = Value::map();
    for (const Fighter& monster : monsters) {
        for (const int kind : {kCardKind, kItemKind}) {
            for (const Drop& drop : possibleDrops(role.call().tables(), monster, kind)) {
                // A later drop is rolled only when the earlier ones of its kind failed, so the
                // order in the table affects its chance.
                if (role.call().random().between(1, 100) > drop.percent) continue;
                grant(role, drop);
                if (kind == kCardKind) reward.edit("card").set(monster.id, drop.id);
                if (kind == kItemKind) reward.edit("item").set(monster.id, Value::map({{"Id", drop.id}}));
                // Ends this kind only; the monster's items are still rolled after a card. It also
                // keeps one entry per monster id in the reply.
                break;
            }
        }
    }
    return reward;
}

Value grantBox(const Role& role, const Team& monsters, int gold) {
    // Gold comes first with weight 100, so the pool is never empty, even when no monster drops
    // anything.
    std::vector<Drop> contents{{kItemKind, velmor::model::ItemID::Gold, gold, 100}};
    for (const Fighter& monster : monsters) {
        for (const int kind : {kCardKind, kItemKind}) {
            for (const Drop& drop : possibleDrops(role.call().tables(), monster, kind)) contents.push_back(drop);
        }
    }
    const Drop prize = drawFrom(contents, role.call().random());
    grant(role, prize);
    Value box = Value::map({{"goods", boxOf(prize)}});
    // The three other boxes are only shown: they are drawn from the same pool, may repeat the
    // prize, and are not granted.
    for (int other = 1; other < kBoxes; ++other)
        box.edit("random").push(boxOf(drawFrom(contents, role.call().random())));
    return box;
}

void grantLevelAward(Role role, const Value& level, Value& reply) {
    // The role's factor applies to experience but not to gold, and the reply reports the
    // experience after it.
    const int exp = level["Exp"].asInt() * role.expFactor();
    role.gainExp(exp);
    role.gain(Currency::gold, level["GoldNum"].asNumber());
    reply.set("awardExp", exp);
    reply.set("awardGold", level["GoldNum"]);
}

}  // namespace devserver
