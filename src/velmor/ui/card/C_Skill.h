#pragma once

#include "component/layout/AnchorBox.h"
#include "velmor/module/card/CardObj.h"

namespace velmor::model {
class RoleObj;
}

namespace velmor::ui {

class SkillPanel;

/// The skill tab: draws candidates for the card's captain skill and buff skill, and learns them.
class C_Skill : public AnchorBox {
public:
    C_Skill(const model::RoleObj& role, const Ref<model::CardObj>& card, const model::ItemObj& runes, double w,
            double h);

    void showCaptainSkill(const model::BuffObj& candidate);
    void showBuffSkill(const model::BuffSkillObj& candidate);

private:
    Ref<SkillPanel> captainPanel_;
    Ref<SkillPanel> buffPanel_;
};

}  // namespace velmor::ui
