#pragma once

#include "velmor/module/barrier/BarrierObj.h"
#include "velmor/ui/base/VelmorScreen.h"

namespace platform {
class ToggleGroup;
}

namespace velmor::model {
class RoleObj;
}  // namespace velmor::model

namespace velmor::ui {

class BarrierList;
class BarrierMap;

struct BarrierArgs {
    model::Rows<model::BarrierObj> normalStages;
    model::Rows<model::BarrierObj> eliteStages;
    Ref<model::RoleObj> role;
};

/// The campaign screen: a map with a flag for each stage reached, and a panel with the chosen stage's levels.
class Barrier : public VelmorScreen {
public:
    /// Both carry the level's id.
    static constexpr EventType<int> ASK_BARRIER{"askBarrier"};
    static constexpr EventType<int> WIPE_OUT{"wipeOut"};

    /// Forgets the tab and the level that the screen comes back to.
    static void forget();

    void initData(const BarrierArgs& args) { args_ = args; }

protected:
    void initialize() override;

private:
    enum Tab { kNormalTab, kEliteTab };

    struct Choice {
        Ref<model::BarrierObj> barrierObj;
        Ref<model::LevelObj> levelObj;
    };

    void addHeader();
    void changeTab();
    const model::Rows<model::BarrierObj>& shownStages() const;
    void openStage(int index);
    void rememberLevel(const Ref<model::LevelObj>& level);
    void onTouch(const Touch& touch);
    void closePanel();

    static inline int BARRIER_TYPE = kNormalTab;
    /// The cleared level that was selected last.
    static Choice BARRIER_DATA;

    BarrierArgs args_;
    Ref<BarrierMap> map_;
    Ref<ToggleGroup> tabs_;
    Ref<BarrierList> panel_;
    bool hasTouchChosenFlag_ = false;
};

}  // namespace velmor::ui
