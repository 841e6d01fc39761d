/*
 * Shows one seat's harms over its fighter as a chain of tweens: a number grows in, floats away,
 * and its removal calls showNextItem until the list runs out. A dodge adds a miss tip that runs
 * beside the chain and does not wait for it. The closures keep the object alive through
 * shared_from_this, so a Harm must be owned by a shared_ptr before start is called.
 */
#include "velmor/ui/combat/Harm.h"

#include "component/ComponentFactory.h"
#include "component/layout/VBox.h"
#include "platform/tween/Tween.h"
#include "platform/value/Number.h"
#include "velmor/module/staticData/EffectObj.h"
#include "velmor/ui/combat/CombatParts.h"
#include "velmor/ui/widget/NumberHUi.h"

namespace velmor::ui {
namespace {

constexpr double kPause = 0.3;
constexpr double kRise = 20;
constexpr double kOrdinaryScale = 0.7;

/// The effect types that are marked, with their pictures.
constexpr std::pair<int, std::string_view> kMarkers[] = {
    {11, "combat_assimilate"}, {13, "combat_fanshang"}, {14, "combat_resurgence"}};

Ref<NumberHUi> getNumber(double gain, bool isFatal) {
    const double scale = isFatal ? 1 : kOrdinaryScale;
    if (gain > 0) return make<NumberHUi>("number_green_2_", "+" + numberText(gain), 0, scale);
    return make<NumberHUi>("number_orange_1_", numberText(gain), 0, scale);
}

Ref<VBox> getNumberBox(const model::HarmItem& item) {
    auto box = make<VBox>(0, HAlign::Center);
    for (const auto& [type, picture] : kMarkers) {
        if (item.effect && item.effect->Type == type) box->addChild(getImage(picture));
    }
    // The sign is turned round: a harm of -50 is a gain and shows as +50 in the green digits,
    // while a harm of 30 goes in as -30 with the orange ones.
    if (item.harm) box->addChild(getNumber(-*item.harm, item.fatal));
    return box;
}

Tween floatAway(DisplayObject& tip, double seconds) {
    return Tween::to(tip, seconds).delay(kPause).alpha(0).y(tip.y() - kRise);
}

}  // namespace

void Harm::start() {
    showNextItem();
    if (harms_.dodge) showMiss();
}

void Harm::showNextItem() {
    while (index_ < harms_.list.size() && harms_.list[index_].harm == 0) ++index_;
    // The loop above passes over harms of exactly 0. An item with no harm value is not equal to 0,
    // so it is kept and can still show its marker.
    if (index_ == harms_.list.size()) return finish();
    const model::HarmItem& item = harms_.list[index_++];

    const auto box = getNumberBox(item);
    placeOnFighter(box);
    box->setScale(0.1);
    const auto goOn = [&box = *box, self = shared_from_this()] {
        box.removeFromParent(true);
        self->showNextItem();
    };
    const auto leave = [&box = *box, goOn] { floatAway(box, 0.5).onComplete(box.owned(goOn)); };
    Tween::to(*box, 0.5).scale(1).alpha(1).onComplete(box->owned(leave));
    if (item.fatal) dispatch(SCREEN_SHAKE);
}

/// The screen hears no more of a display that has shown everything.
void Harm::finish() {
    index_ = 0;
    removeAllListeners();
}

void Harm::showMiss() {
    const auto tip = getImage("combat_miss");
    placeOnFighter(tip);
    Tween::to(*tip, 0.2).alpha(1).onComplete(
        tip->owned([&tip = *tip] { floatAway(tip, 0.3).onComplete(removalOf(tip)); }));
}

void Harm::placeOnFighter(const Ref<DisplayObject>& tip) {
    fighter_.addChild(tip);
    tip->setPivot(tip->width() / 2, tip->height() / 2);
    // The position is in the fighter's own coordinates, so the tip is centred on the fighter's
    // pivot.
    tip->setPosition(fighter_.pivotX(), fighter_.pivotY());
    tip->setAlpha(0);
    tip->setTouchable(false);
}

}  // namespace velmor::ui
