// What is claimed once a day, and the gold tree.

#include <algorithm>

#include "devserver/Calendar.h"
#include "devserver/Services.h"
#include "devserver/role/Goods.h"
#include "devserver/role/Refusals.h"
#include "devserver/role/Role.h"

namespace devserver {
namespace {

constexpr int kChestCount = 5;
constexpr int kTreeBaseGold = 1000;
constexpr int kTreeGoldPerLevel = 100;
constexpr int kTreeFullSetFactor = 3;

// Grants the gift and builds the reply that names it, the common end of every claim here that
// hands out a gift.
Value give(const Role& role, const Value& giftId) {
    grantGift(role, giftId);
    return Value::map({{"giftId", giftId}});
}

Value openLoginChest(Call& call) {
    Role role(call);
    role.useToday(Day::loginChest, 1);
    // The days in a row choose the chest: day 3 opens Param3, day 8 stays at Param5, and a count
    // of 0 still opens Param1.
    const int chest = std::clamp(role["ContinuationLogin"].asInt(), 1, kChestCount);
    return give(role, call.tables().coef("Login_Gift")["Param" + std::to_string(chest)]);
}

Value takeVipGift(Call& call) {
    Role role(call);
    const Value& gift = role.vipRow()["DayGift"];
    // Checked before the day's claim is used up, so a role whose VIP row has no gift doesn't spend
    // it.
    require(gift.isTrue(), kTextNotAllowed);
    role.useToday(Day::vipGift, 1);
    return give(role, gift);
}

Value drawWage(Call& call) {
    Role role(call);
    role.useToday(Day::wage, 1);
    const int wage = call.tables()["rankhonour"].find(role["Rank"])["Gold"].asInt();
    // The addition is a percentage in whole numbers, multiplied before it is divided: a wage of
    // 250 with 15 gives 3750 / 100 = 37 extra, so 287.
    role.gain(Currency::gold, wage + wage * role.vipRow()["WageAddition"].asInt() / 100);
    return Value::map();
}

/// The window includes the whole of its last minute.
bool isOpen(const Value& award, double now) {
    const int today = Role::dayNumber(now);
    // Moves the clock back by that many seconds; if it is still the same day, the time of day has
    // been reached. An award ending at 12:30 is thus open at 12:30:59 and shut at 12:31:00.
    const auto hasPassed = [&](int seconds) { return Role::dayNumber(now - seconds) == today; };
    return hasPassed(secondsOf(award["Begin"].asText())) && !hasPassed(secondsOf(award["End"].asText()) + 60);
}

Value takeTimedAward(Call& call) {
    const Role role(call);
    // Pays the first award in table order that is open and not yet claimed. If two windows
    // overlap, the second takes another call.
    for (const Value& award : call.tables()["time"].rows()) {
        const std::string id = award["BaseId"].asText();
        if (!isOpen(award, call.now()) || role.today(Day::timedAwardMap).has(id)) continue;
        role.today(Day::timedAwardMap).set(id, 1);
        return give(role, award["Gift"]);
    }
    refuse(kTextNotAllowed);
}

Value pullTree(Call& call) {
    Role role(call);
    const auto coefficient = [&](std::string_view key) { return call.tables().coef(key)["Param1"].asInt(); };
    // Counted first, so the number read next includes this pull and starts at 1.
    role.countToday(Day::treePulls);
    const int pull = role.usedToday(Day::treePulls);
    // The VIP's extra pulls are taken off before comparing with the free ones. With 3 free and 2
    // extra, pull 5 counts as 3 and costs nothing, while pull 6 counts as 4 and costs four times
    // the base price.
    const int withoutVipPulls = pull - role.vipRow()["TreeNum"].asInt();
    if (withoutVipPulls > coefficient("GoldTree_Times")) {
        role.pay(Currency::diamonds, withoutVipPulls * coefficient("GoldTree_Money"));
    }
    // Goes by the day's full count, VIP pulls included. At level 20 a pull gives 1000 + 100 * 20 =
    // 3000 gold, or 9000 when the count is a multiple of GoldTree_Full.
    const int factor = pull % coefficient("GoldTree_Full") == 0 ? kTreeFullSetFactor : 1;
    role.gain(Currency::gold, (kTreeBaseGold + kTreeGoldPerLevel * role.level()) * factor);
    return Value::map();
}

}  // namespace

void addDailiesService(Services& services) {
    services.method(Protocol_AMF::getLoginGift, openLoginChest);
    services.method(Protocol_AMF::getDayGift, takeVipGift);
    services.method(Protocol_AMF::getWage, drawWage);
    services.method(Protocol_AMF::timingAward, takeTimedAward);
    services.method(Protocol_AMF::tree, pullTree);
}

}  // namespace devserver
