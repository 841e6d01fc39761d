#include "velmor/ui/combat/SkillText.h"

#include "platform/tween/Tween.h"
#include "velmor/game/combat/CombatCard.h"
#include "velmor/ui/combat/CombatParts.h"

namespace velmor::ui {

SkillText::SkillText(const game::CombatCard& attacker, const model::SkillObj& skill) {
    setTouchable(false);
    const auto name = addChild(getSkillName(skill, 0.8));
    name->setPosition(-name->width() / 2, -attacker.cardHeight() / 2 - name->height());
    after(1000, [this] { Tween::to(*this, 0.2).y(y() - 20).alpha(0).scale(0.7).onComplete(removalOf(*this)); });
}

}  // namespace velmor::ui
