/*
 * Shows a skill's name above a fighter for a second, then lets it rise, shrink and fade before it
 * is removed. The position depends on the name's size, so it is set in the first draw, and
 * isPlaced_ keeps later draws from starting the timer again.
 */
#include "velmor/ui/combat/SkillText.h"

#include "platform/tween/Tween.h"
#include "velmor/game/combat/CombatCard.h"
#include "velmor/ui/combat/CombatParts.h"

namespace velmor::ui {
namespace {

constexpr double kNameScale = 0.8;
constexpr double kShownMilliseconds = 1000;

}  // namespace

SkillText::SkillText(const game::CombatCard& attacker, const model::SkillObj& skill)
    : fighterHeight_(attacker.cardHeight()) {
    setTouchable(false);
    name_ = addChild(getSkillName(skill, kNameScale));
}

void SkillText::draw() {
    if (!isPlaced_) placeName();
    AnchorBox::draw();
}

/// On the fighter's top edge, and shown for a while from then on.
void SkillText::placeName() {
    isPlaced_ = true;
    name_->setPosition(-name_->width() / 2, -fighterHeight_ / 2 - name_->height());
    after(kShownMilliseconds,
          [this] { Tween::to(*this, 0.2).y(y() - 20).alpha(0).scale(0.7).onComplete(removalOf(*this)); });
}

}  // namespace velmor::ui
