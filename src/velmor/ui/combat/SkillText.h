#pragma once

#include "component/layout/AnchorBox.h"

namespace velmor::game {
class CombatCard;
}

namespace velmor::model {
class SkillObj;
}

namespace velmor::ui {

/// A skill's name, for a moment above the fighter who uses it.
class SkillText : public AnchorBox {
public:
    SkillText(const game::CombatCard& attacker, const model::SkillObj& skill);
};

}  // namespace velmor::ui
