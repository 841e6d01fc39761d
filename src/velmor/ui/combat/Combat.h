#pragma once

#include "component/GScreen.h"
#include "velmor/events/CombatEvent.h"
#include "velmor/game/combat/BattlefieldEvent.h"

namespace velmor {
class GButton;
}

namespace velmor::game {
class CombatManager;
}

namespace velmor::model {
class ICombatManager;
class MapObj;
class RoleObj;
}  // namespace velmor::model

namespace velmor::ui {

struct CombatArgs {
    Ref<model::RoleObj> player;
    Ref<model::MapObj> mapObj;
    Callback<Ref<model::ICombatManager>> initCombatFlow;  ///< Gets the battlefield, once.
    bool isRecordMode = false;
};

/// The screen of a fight: the battlefield, its controls, and what flashes up over it. It decides nothing.
class Combat : public GScreen {
public:
    static constexpr EventType<> SET_COMBAT_SPEED{"setCombatSpeed"};
    static constexpr EventType<> ADJUST_COMBAT_TEAM{"adjustCombatTeam"};

    void initData(const CombatArgs& args) { args_ = args; }

    void showAdjustTeamUI();
    void adjustCombatCardPosition(int oldSeat, int newSeat);
    void showHarm(const model::HarmsMap& harms);
    /// A chest falls where one of these enemies dies.
    void setReawrdList(DropsMap drops) { reawrdList_ = std::move(drops); }

protected:
    void initialize() override;

private:
    void addControls();
    void showSettings();
    void hearBattlefield();

    void addHpBars(const game::FighterViews& fighters);
    void showStartBanner(Event& event, const game::WaveStart& wave);
    void announceSkill(const game::SkillMove& move);
    void playCutIn(const game::SkillMove& move);
    void showBigSkill(const game::SkillMove& move);
    void dropChest(const game::FighterDeath& death);

    CombatArgs args_;
    DropsMap reawrdList_;
    Ref<game::CombatManager> battlefield_;
    Ref<GButton> speedButton_;
    Ref<GButton> adjustButton_;
};

}  // namespace velmor::ui
