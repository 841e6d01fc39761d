/*
 * Chooses what the popup shows when a fight ends. Record mode is tested first, so a replay gets a
 * plain notice even if it was won. A win gets the CombatWin panels and any other outcome a defeat
 * notice. initData must come before initialize, which reads args_.
 */
#include "velmor/ui/combat/CombatResult.h"

#include "component/ComponentFactory.h"
#include "component/layout/VBox.h"
#include "platform/display/Quad.h"
#include "velmor/ui/combat/CombatParts.h"
#include "velmor/ui/combat/CombatWin.h"

namespace velmor::ui {
namespace {

constexpr int kAfterTheMediator = -1;

Ref<DisplayObject> makeLightVeil() {
    auto veil = make<Quad>(1, 1, 0x000000);
    veil->setAlpha(0.4);
    return veil;
}

}  // namespace

CombatResult::CombatResult() : GPopup(0, 0, {.overlayFactory = makeLightVeil}) {}

void CombatResult::initialize() {
    if (args_.isRecordMode) {
        addNotice("title_str_viewfinish");
    } else if (args_.winTeam == kOwnTeam) {
        addChild(make<CombatWin>(args_.spoils, args_.awardExp, args_.awardGold));
    } else {
        addNotice("title_combat_lose");
    }
    // The notice's button dispatches this on the popup itself, while CombatWin bubbles it up from
    // below.
    listen(*this, LEAVE_COMBAT, &CombatResult::remove, kAfterTheMediator);
}

void CombatResult::addNotice(std::string_view title) {
    const auto column = addChild(make<VBox>(20, HAlign::Center));
    column->addChild(getImage(title));
    column->addChild(getOkButton(owned([this] { dispatch(LEAVE_COMBAT); })));
}

}  // namespace velmor::ui
