#pragma once

#include "component/GLabel.h"
#include "component/GList.h"
#include "velmor/module/pvp/PvpState.h"
#include "velmor/ui/base/PagePopup.h"

namespace velmor::ui {

struct RankingRow;

struct RankingArgs {
    Ref<model::RoleObj> role;
};

/// The leaderboards by level, honour rank and combat power.
class Ranking : public PagePopup {
public:
    static constexpr EventType<> ASK_LEVEL_RANKING{"askLevelRanking"};
    static constexpr EventType<> ASK_RANK_RANKING{"askRankRanking"};
    static constexpr EventType<> ASK_COMBAT_RANKING{"askCombatRanking"};

    Ranking() : PagePopup(760, 500) {}

    void initData(const RankingArgs& args);
    /// Shows the list in the manner of the tab that is selected now.
    void updateRanking(const model::RankingList& ranking);

private:
    void initContent() override;
    void navTrigger(const NavRow& row) override;

    Ref<model::RoleObj> role_;
    Ref<GList<RankingRow>> list_;
    Ref<GLabel> ownPlace_;
};

}  // namespace velmor::ui
