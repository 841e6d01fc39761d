/*
 * Turns the numbered entries of a day section into the player's counters. Some are stored as they
 * come, some are taken from a configured limit to give what is left, and one becomes a price. A
 * limit is read when its entry arrives, so a later change of the settings shows only after the
 * next update.
 */
#include "velmor/module/user/DayObj.h"

#include <algorithm>

#include "velmor/Config.h"
#include "velmor/module/staticData/CoefObj.h"

namespace velmor::model {
namespace {

// A limit of 5 with 2 used leaves 3; with 7 used it leaves 0, not -2.
int left(double limit, const Value& used) {
    return toInt(std::max(0.0, limit - used.asInt()));
}

int leftOf(std::string_view setting, const Value& used) {
    return left(Config::getGameConfig(setting), used);
}

// Without the row there are no free studies.
int freeStudies() {
    const Ref<CoefObj> row = Config::getCoefConfig("CardFreeStudyCount");
    return row ? row->Param1 : 0;
}

// The price grows with each purchase: after 2 bought, the next costs 3 times the setting. Adding
// 1.0 keeps the sum in floating point, where it cannot overflow an int.
int nextChallengePrice(const Value& bought) {
    return toInt(Config::getGameConfig("War_ChallengeMoney") * (bought.asInt() + 1.0));
}

// The case numbers are the keys of the data that arrives, so they must not be renumbered. Unknown
// numbers are ignored.
void apply(DayObj& day, int key, const Value& value) {
    switch (key) {
        case 0: day.getSalaryCount = value.asInt(); break;
        case 1: day.captainSkillCount = left(freeStudies(), value); break;
        case 2: day.abattoirCount = leftOf("AbattoirChallengeNum", value); break;
        case 3: day.qzlyCount = leftOf("DomainChallengeNum", value); break;
        case 4: day.staminaCount = value.asInt(); break;
        case 5: day.equipmentCount = leftOf("Equipment_Count", value); break;
        case 6: day.drillCount = value.asInt(); break;
        case 7: day.supplicationCount = value.asInt(); break;
        case 8: day.arenaCount = leftOf("ArenaChallengeNum", value); break;
        case 9: day.battlegroundCount = leftOf("War_ChallengeNum", value); break;
        case 10: day.battlegroundkillCount = value.asInt(); break;
        case 11: day.battlegroundCounterattackCount = value.asInt(); break;
        case 12: day.resurgenceCount = value.asInt(); break;
        case 13: day.resetCount = value.asInt(); break;
        case 14: day.arenaWinCount = value.asInt(); break;
        // The maps go through replace, not assignment, so that each arrival counts as a change.
        case 15: day.powerChallengObject.replace(value); break;
        case 16: day.battlegroundKillObject.replace(value); break;
        case 17: day.giveStaminaObject.replace(value); break;
        case 18: day.fiendGiveStaminaCount = value.asInt(); break;
        case 19: day.buyObject.replace(value); break;
        // The entry holds the number bought, but the field holds the next price.
        case 20: day.battlegroundBuyChallengCount = nextChallengePrice(value); break;
        case 21: day.bossinvade.replace(value); break;
        case 22: day.dayVipGift = value.asInt(); break;
        case 23: day.dayCheckGift = value.asInt(); break;
        case 24: day.timingGift.replace(value); break;
        default: break;
    }
}

}  // namespace

// Only the keys present are applied; the other counters keep their values, so a partial section is
// enough.
void DayObj::update(const Value& base) {
    for (const auto& [key, value] : base.entries()) {
        // Comparing the text also turns away other spellings of a number, such as "07".
        const int number = parseInt(key);
        // A key that is no number would otherwise pass for 0.
        if (key == std::to_string(number)) apply(*this, number, value);
    }
}

}  // namespace velmor::model
