#pragma once

#include "platform/value/Value.h"
#include "velmor/module/ConfigTable.h"
#include "velmor/ui/base/VelmorScreen.h"

namespace velmor::model {
class EveryDayAcListObj;
class LevelObj;
}  // namespace velmor::model

namespace velmor::ui {

struct BossInvadeArgs {
    model::Rows<model::LevelObj> ladder;
    Value clearedIds;  ///< Marks the levels won today.
    Ref<model::EveryDayAcListObj> event;
};

/// The boss invasion: a ladder of levels, each won once a day and in their order.
class BossInvade : public VelmorScreen {
public:
    struct Attack {
        int id = 0;  ///< The level.
        Ref<model::EveryDayAcListObj> activityListObj;
    };
    static constexpr EventType<Attack> BOSS_INTRUSION{"bossIntrusion"};

    struct Rung {
        enum class State { cleared, current, locked };

        Ref<model::LevelObj> level;
        State state = State::locked;
    };

    void initData(const BossInvadeArgs& args);

private:
    void initialize() override;
    Ref<Control> createLadder();
    void choose(const Rung& rung);

    model::Rows<Rung> ladder_;
    Ref<model::EveryDayAcListObj> event_;
};

}  // namespace velmor::ui
