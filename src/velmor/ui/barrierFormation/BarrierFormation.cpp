/*
 * Shows the team on a grid before a campaign fight, together with the helper's captain, the
 * captain skills and the team's sums. The player's lineup is copied, the helper is joined to the
 * copy, and the grid works on the result. When the fight is asked for, the grid is split again:
 * the helper's place goes into the fight data and the player's own cards go out as an event.
 * initData has to run before the panels are added, since they are built from its arguments.
 */
#include "velmor/ui/barrierFormation/BarrierFormation.h"

#include "component/ButtonTheme.h"
#include "component/ComponentFactory.h"
#include "component/layout/LRBox.h"
#include "component/layout/VBox.h"
#include "core/text/Langage.h"
#include "velmor/module/buffSkill/BuffObj.h"
#include "velmor/module/formation/FormationObj.h"
#include "velmor/module/friend/FriendObj.h"
#include "velmor/module/role/RoleObj.h"
#include "velmor/ui/formation/Sudoku.h"
#include "velmor/ui/formation/TeamSums.h"
#include "velmor/ui/widget/Captions.h"

namespace velmor::ui {
namespace {

using model::CardObj;

constexpr int kTextNone = 3034;
constexpr int kTextCaptainSkill = 3065;
constexpr int kTextFight = 3276;
constexpr int kTextHelperSkill = 3333;

// Falls back to the text for none in each case without a usable name: no card, no captain skill, a
// name the installed language has no entry for, or an entry that is empty.
std::string captainSkillOf(const Ref<CardObj>& card) {
    const auto skill = card ? card->CurrCaptainSkillObj.get() : nullptr;
    const std::string name = skill && installedLanguage().hasCharacter(skill->Name) ? tr(skill->Name) : "";
    return name.empty() ? tr(kTextNone) : name;
}

class CombatFormationInfo : public AnchorBox {
public:
    static constexpr EventType<> COMBAT{"combat"};

    /// The sums are the team's Leadership and the role's combat power, as they are now; the helper counts in neither.
    CombatFormationInfo(const model::FormationObj& team, const model::RoleObj& role, const Ref<CardObj>& helper)
        : AnchorBox(290, 200) {
        addChild(getScale9Image("border_24", {71, 78, 4, 4}, width(), height()));
        const auto column = addChild(make<VBox>(20, kColumnWidth), kCentered);
        column->addChild(createSkillRow(captioned(kTextCaptainSkill), team.Captain));
        column->addChild(createSkillRow(tr(kTextHelperSkill), helper));
        column->addChild(make<TeamSums>("g_font1045_l", 5))->show(std::to_string(team.Leadership.get()), role.Combat);

        EmbattlePopup::addCloseButton(*this);
        // The negative bottom hangs the button 70 pixels below the panel, outside its 200 pixels
        // of height.
        addChild(getButton(tr(kTextFight), "combat_btn", owned([this] { bubble(COMBAT); }), ButtonTheme::buttonB),
                 {.right = 0, .bottom = -70});
    }

private:
    static constexpr double kColumnWidth = 260;
    static constexpr Size kValueSize{150, 30};

    // Serves the team's captain and the helper alike; a null card is allowed and reads as none.
    static Ref<Control> createSkillRow(std::string caption, const Ref<CardObj>& captain) {
        const auto value = make<AnchorBox>(kValueSize.width, kValueSize.height, VAlign::Middle, HAlign::Center);
        value->addChild(getScale9Image("bar_13", {17, 10, 35, 6}, kValueSize.width, kValueSize.height));
        value->addChild(getLabel(captainSkillOf(captain), "g_font1017_l"));
        return make<LRBox>(kColumnWidth, getLabel(std::move(caption), "g_font1059_l"), value);
    }
};

}  // namespace

BarrierFormation::BarrierFormation() : EmbattlePopup(770, 5) {}

void BarrierFormation::initData(const BarrierFormationArgs& args) {
    args_ = args;
    // Starts from the level alone. The friend's fields keep their defaults unless askFight finds
    // the helper on the grid.
    fight_ = {.barrier_id = args.barrier_id};
    listen(*this, CombatFormationInfo::COMBAT, &BarrierFormation::askFight);
}

void BarrierFormation::addPanels(HBox& row) {
    const auto& saved = args_.formation->cardPositionList;
    // A copy, so that joining the helper does not put a foreign card into the saved formation.
    const model::Lineup team(saved.begin(), saved.end());
    const auto helper = helperCard();
    grid_ = row.addChild(make<Sudoku>(args_.role, helper ? model::joinedBy(team, helper) : team, kPanelHeight));
    row.addChild(make<CombatFormationInfo>(*args_.formation, *args_.role, helper));
}

Ref<CardObj> BarrierFormation::helperCard() const {
    // Null stands for no helper, and the callers test for it before joining or comparing.
    return args_.friendObj ? args_.friendObj->Captain : nullptr;
}

void BarrierFormation::askFight() {
    const auto helper = helperCard();
    model::Lineup own;
    for (const auto& [position, card] : grid_->cardItemList()) {
        // The helper is recognised by card id, not by place, because the card may have been moved
        // on the grid. With own cards at 1 and 5 and the helper at 3, friendPosition becomes 3 and
        // `own` holds 1 and 5.
        if (helper && card->Id == helper->Id) {
            fight_.friendId = args_.friendObj->Rid;
            fight_.friendPosition = position;
        } else {
            own[position] = card;
        }
    }
    // Sent last, so that whoever handles the event already finds the helper's id and position in
    // fight(). The positions sent cover the player's own cards only.
    bubble(SET_FORMATION_POSITION, model::positionMapOf(own));
}

}  // namespace velmor::ui
