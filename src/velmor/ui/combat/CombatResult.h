#pragma once

#include "component/GPopup.h"
#include "velmor/events/CombatEvent.h"

namespace velmor::model {
class ShareObj;
}  // namespace velmor::model

namespace velmor::ui {

struct CombatResultArgs {
    int winTeam = 0;
    CombatSpoils spoils;
    int awardExp = 0;
    int awardGold = 0;
    bool isRecordMode = false;
    model::Rows<model::ShareObj> shares;  ///< The ways the result may be shared.
};

/// The end of a fight: what a victory has brought, or a word for a defeat or a replay.
class CombatResult : public GPopup {
public:
    /// The popup closes on it.
    static constexpr EventType<> LEAVE_COMBAT{"leaveCombat"};
    /// A rare card has been won; the data is its definition's id.
    static constexpr EventType<int> SHOW_CARD{"showCard"};

    CombatResult();
    void initData(const CombatResultArgs& args) { args_ = args; }

protected:
    void initialize() override;

private:
    void addNotice(std::string_view title);

    CombatResultArgs args_;
};

}  // namespace velmor::ui
