#pragma once

#include "component/ComponentFactory.h"
#include "velmor/ui/base/VelmorScreen.h"

namespace velmor::model {
class EveryDayAcListObj;
class WorldBossObj;
}  // namespace velmor::model

namespace velmor::ui {

class CampBar;
class WorldBossInfo;

struct WorldBossArgs {
    Ref<model::EveryDayAcListObj> event;
    Ref<model::WorldBossObj> boss;
};

/// The screen on which the world boss is attacked. For a boss that has fallen it shows only the final ranking.
///
/// The boss's health and the time left are those of the opening; the rest follows the refreshes.
class WorldBoss : public VelmorScreen {
public:
    /// What the requests call the boss, whatever the id of its event.
    static constexpr int kBossId = 1;

    struct Attack {
        int id = kBossId;
        Ref<model::EveryDayAcListObj> activityListObj;
    };
    static constexpr EventType<Attack> ATTACK{"worldBoss"};
    static constexpr EventType<> REFRESH{"updateWorldBoss"};
    static constexpr EventType<std::string> INSPIRE{"worldBossInspire"};  ///< "Money" or "Gold".
    static constexpr EventType<> CLEAN_CD{"worldBosscleanCD"};

    /// The rules show once in a run of the app.
    static inline bool SHOWRULE = true;

    void initData(const WorldBossArgs& args);

private:
    void initialize() override;
    void showFinalRanking();
    void createContent();
    Ref<Control> createTitle();
    Ref<Control> createBossArea();
    Ref<Control> createActions();

    void onBossTouch(const Touch& touch);
    void askToInspire(const std::string& currency, int question);
    void askToCleanCooldown();

    void onBossChanged(const PropertyChange& change);
    void tickCooldown();
    void tickTimeLeft();
    void showBoss();
    void showInspire();
    void showClocks();

    WorldBossArgs args_;
    int cooldown_ = 0;     // milliseconds
    double timeLeft_ = 0;  // milliseconds; not a number, and so never up, before a window has been seen
    Subscription cooldownClock_;
    Subscription timeLeftClock_;

    Ref<CampBar> camps_;
    Ref<WorldBossInfo> info_;
    Ref<AnchorBox> bossArea_;
    Ref<DisplayObject> boss_;
    Ref<GLabel> timeLeftLabel_;
    Ref<GLabel> cooldownLabel_;
    Ref<GLabel> inspireLabel_;
    Ref<GButton> moneyButton_;
    Ref<GButton> cooldownButton_;
    Ref<GButton> goldButton_;
};

}  // namespace velmor::ui
