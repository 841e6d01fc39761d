/*
 * Builds the hall's event buttons and lets them glow according to the records behind them. A press
 * only bubbles the button's event. Some buttons are left out when the lists or the login day give
 * no cause for them, which is settled once, at construction. The glow is live: one helper follows
 * a single count, the other judges a whole list, and both set the state at once and again at each
 * change.
 */
#include "velmor/ui/hall/WeightList.h"

#include <algorithm>

#include "component/ComponentFactory.h"
#include "velmor/events/HallEvent.h"
#include "velmor/module/email/EmailVO.h"
#include "velmor/module/item/ItemObj.h"
#include "velmor/module/role/RoleObj.h"
#include "velmor/module/staticData/EveryDayAcListObj.h"
#include "velmor/module/staticData/TimingAwardObj.h"
#include "velmor/module/task/TaskObj.h"
#include "velmor/ui/widget/EffectButton.h"

namespace velmor::ui {
namespace {

using model::EveryDayAcListObj;
using model::TaskObj;
using model::TimingAwardObj;

constexpr Size kButtonSize{80, 72};
constexpr int kLastWelcomeDay = 7;

template <class Count>
void glowWhileAboveZero(EffectButton& button, const Observable<Count>& count) {
    button.setShowEffect(count > 0);
    // The button is captured by plain reference, as it is also the one that watches.
    button.watch(count, [&button](Count value) { button.setShowEffect(value > 0); });
}

/// Judges the whole list anew whenever `field` of any record changes. The list must outlive the button.
template <class Item, class Field, class Test>
void glowWhileAny(EffectButton& button, const std::vector<Ref<Item>>& records, Field Item::*field, Test waits) {
    // The list is captured by reference and read again at each change, so a temporary or a
    // constructor argument must not be passed. The judgement looks at all records because one that
    // stops waiting must not end the glow while another still waits.
    const auto judge = [&button, &records, waits] {
        button.setShowEffect(std::ranges::any_of(records, [&](const auto& item) { return waits(*item); }));
    };
    judge();
    // Watches are set on the records present now; a record put into the list later would not set
    // off a judgement.
    for (const auto& record : records) button.watch((*record).*field, judge);
}

}  // namespace

// The arguments are copied into args_, and the body reads args_ rather than args, because the glow
// callbacks refer to its lists long after the constructor has returned.
WeightList::WeightList(const HallArgs& args) : VBox(5, HAlign::Right), args_(args) {
    addChild(getIconButton("dayCheck_btn", {"icon_receive"}, owned([this] { bubble(HallEvent::GET_GOLD); })));
    row_ = addChild(make<HBox>(0, VAlign::Bottom));

    // This glow depends on no record's state: the button is there only if an activity is running,
    // and then it always glows.
    if (!args_.runningActivities.empty()) {
        addButton("activityGift_btn", "icon_activityGift", HallEvent::ACTIVITY_GIFT)->setShowEffect(true);
    }
    glowWhileAny(*addButton("activityEveryDay_btn", "icon_activityEveryDay", HallEvent::ACTIVITY_EVERY_DAY),
                 args_.timedEvents, &EveryDayAcListObj::isOpen,
                 [](const EveryDayAcListObj& event) { return event.isOpen.get(); });
    // The last day counts too: the button is there on day 7 and gone on day 8, once the hall is
    // built again.
    if (args_.role->LoginDay <= kLastWelcomeDay) {
        glowWhileAny(*addButton("week_btn", "icon_week", HallEvent::WEEK_ACTIVITY), args_.sevenDayQuests,
                     &TaskObj::State,
                     [](const TaskObj& quest) { return !quest.IsLock && quest.State == TaskObj::FINISH; });
    }
    addButton("gold_btn", "icon_dscj", HallEvent::GOLD_ACTIVITY);
    glowWhileAboveZero(*addButton("egg_btn", "icon_egg", HallEvent::EGG), args_.luckyHammer->Num);
    glowWhileAboveZero(*addButton("email_btn", "icon_email", HallEvent::EMAIL), args_.emailVO->emailNewCount);
    glowWhileAny(*addButton("timing_btn", "icon_timing", HallEvent::TIMING_AWARD), args_.timedAwards,
                 &TimingAwardObj::state,
                 [](const TimingAwardObj& award) { return award.state == TimingAwardObj::YES; });
}

// Gives the glowing wrapper and not the icon button inside it, so that callers can steer the
// effect.
Ref<EffectButton> WeightList::addButton(std::string name, std::string_view skin, EventType<> event) {
    const auto button = getIconButton(std::move(name), {skin}, owned([this, event] { bubble(event); }));
    const auto box = row_->addChild(make<EffectButton>(button, false, kButtonSize.width, kButtonSize.height));
    box->setName(std::string(event.name) + "_box");
    return box;
}

}  // namespace velmor::ui
