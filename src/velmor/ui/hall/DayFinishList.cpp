/*
 * Turns the day's counters into a table with a title, a count and an action in each row. choresOf
 * gathers the rows as data, which the constructor hands to ChoreRow with the player's level;
 * createCount and createAction then choose what a row shows. A go button bubbles SWITCH, on which
 * DayFinish closes the drawer, and then the event of its feature.
 */
#include "velmor/ui/hall/DayFinishList.h"

#include "component/ButtonTheme.h"
#include "component/ComponentFactory.h"
#include "component/layout/HBox.h"
#include "component/layout/VBox.h"
#include "core/text/Langage.h"
#include "velmor/Config.h"
#include "velmor/events/HallEvent.h"
#include "velmor/module/role/RoleObj.h"
#include "velmor/module/staticData/RequireCoef.h"
#include "velmor/module/user/DayObj.h"
#include "velmor/ui/widget/Captions.h"

namespace velmor::ui {
namespace {

constexpr int kTextWage = 3442;
constexpr int kTextGoldTree = 3443;
constexpr int kTextTowerResets = 3444;
constexpr int kTextSmithy = 3445;
constexpr int kTextFriendStamina = 3446;
constexpr int kTextCaptainStudies = 3447;
constexpr int kTextPancratium = 3183;
constexpr int kTextDomain = 3184;
constexpr int kTextClaim = 3137;
constexpr int kTextGo = 3441;
constexpr int kTextCollect = 3450;
constexpr int kTextOpensAtLevel = 3451;
constexpr int kTextDone = 3452;

constexpr Size kListSize{536, 440};
constexpr Size kRowSize{528, 54};
constexpr double kCountWidth = 100;
constexpr double kActionWidth = 120;

struct Quota {
    int used;
    int limit;

    // For counters that hold what is left: 2 left of 5 become 3 used, so the rows can treat both
    // kinds alike.
    static Quota withLeft(int left, int limit) { return {limit - left, limit}; }
    // Holds above the limit too, and for a limit of 0 with nothing used.
    bool isReached() const { return used >= limit; }
};

struct Chore {
    int title;
    Quota quota;
    EventType<> event;
    int openLevel = 0;
    int goText = kTextGo;
    int doneText = kTextDone;
};

std::vector<Chore> choresOf(const model::DayObj& day) {
    const auto& setting = Config::getGameConfig;
    const auto& coef = model::requireCoef;
    // Each counter has to be entered by its kind: a plain pair for one that counts up, withLeft
    // for one that counts down. Mixed up, an untouched feature would show as done.
    return {
        {kTextWage, {day.getSalaryCount, 1}, HallEvent::GET_GOLD, 0, kTextClaim},
        {kTextGoldTree, {day.supplicationCount, coef("GoldTree_Times").Param1}, HallEvent::GOLD_ACTIVITY},
        {kTextTowerResets, {day.resetCount, coef("Tower_ResetNum").Param2}, HallEvent::TOWER, setting("Tower_Level")},
        {kTextSmithy, Quota::withLeft(day.equipmentCount, setting("Equipment_Count")), HallEvent::SMITHY,
         setting("Smithy_Level")},
        {kTextFriendStamina,
         {day.fiendGiveStaminaCount, setting("GetStaminaNum")},
         HallEvent::FRIEND,
         0,
         kTextCollect,
         kTextCollect},
        {kTextCaptainStudies, Quota::withLeft(day.captainSkillCount, coef("CardFreeStudyCount").Param1),
         HallEvent::CARD},
        {kTextPancratium, Quota::withLeft(day.abattoirCount, setting("AbattoirChallengeNum")), HallEvent::PANCRATIUM,
         setting("Abattoir_Level")},
        {kTextDomain, Quota::withLeft(day.qzlyCount, setting("DomainChallengeNum")), HallEvent::AREA,
         setting("Domain_Level")},
    };
}

class ChoreRow : public AnchorBox {
public:
    ChoreRow(const Chore& chore, int playerLevel, bool isStriped) : AnchorBox(kRowSize.width, kRowSize.height) {
        setName(std::string(chore.event.name) + "_row");
        if (isStriped) addChild(getImage("border_30", kRowSize.width, kRowSize.height));
        const auto columns = addChild(make<HBox>(30, VAlign::Middle), kCentered);
        columns->addChild(getLabel(tr(chore.title), "g_font1075_l", 180));
        columns->addChild(createCount(chore));
        columns->addChild(createAction(chore, playerLevel));
    }

private:
    static Ref<Control> createCount(const Chore& chore) {
        const Quota& quota = chore.quota;
        if (quota.isReached()) return getLabel(tr(chore.doneText), "g_font1076_c", kCountWidth);
        return getLabel(outOf(quota.used, quota.limit), "g_font1017_c", kCountWidth);
    }

    Ref<Control> createAction(const Chore& chore, int playerLevel) {
        // The level goes before the quota, so a closed feature never shows a tick. With an
        // openLevel of 20, level 19 gets the caption, and level 20 a tick or a button.
        if (playerLevel < chore.openLevel) {
            return getLabel(tr(kTextOpensAtLevel, chore.openLevel), "g_font1077_c", kActionWidth);
        }
        if (chore.quota.isReached()) {
            const auto box = make<AnchorBox>(kActionWidth, 34);
            box->addChild(getImage("icon_tick"), kCentered);
            return box;
        }
        // The event is copied, since the chores live only as long as the constructor's loop.
        // SWITCH can go first because DayFinish removes the list half a second later, so the row
        // is still in place to bubble the second event.
        const auto go = [this, event = chore.event] {
            bubble(DayFinishList::SWITCH);
            bubble(event);
        };
        return getButton(tr(chore.goText), "go_btn", owned(go), ButtonTheme::buttonH, kActionWidth, 50);
    }
};

}  // namespace

DayFinishList::DayFinishList(const model::RoleObj& role) : AnchorBox(kListSize.width, kListSize.height) {
    addChild(getScale9Image("border_24", {71, 78, 4, 4}, kListSize.width, kListSize.height));
    const auto rows = addChild(make<VBox>(), kCentered);
    for (const Chore& chore : choresOf(*role.dayObj)) {
        // numChildren is read before the row is added, so the second, fourth and later even rows
        // are striped.
        rows->addChild(make<ChoreRow>(chore, role.Level, rows->numChildren() % 2 == 1));
    }
}

}  // namespace velmor::ui
