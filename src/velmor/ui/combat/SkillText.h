#pragma once

#include "component/layout/AnchorBox.h"

namespace velmor::game {
class CombatCard;
}

namespace velmor::model {
class SkillObj;
}

namespace velmor::ui {

/// A skill's name, for a moment above the fighter who uses it. Its moment begins when it is first laid out.
class SkillText : public AnchorBox {
public:
    SkillText(const game::CombatCard& attacker, const model::SkillObj& skill);

protected:
    void draw() override;

private:
    void placeName();

    double fighterHeight_;
    Ref<DisplayObject> name_;
    bool isPlaced_ = false;
};

}  // namespace velmor::ui
