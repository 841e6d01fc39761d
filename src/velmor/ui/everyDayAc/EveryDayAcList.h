#pragma once

#include "velmor/module/staticData/EveryDayAcListObj.h"
#include "velmor/ui/base/PagePopup.h"

namespace velmor::ui {

struct EveryDayAcListArgs {
    model::Rows<model::EveryDayAcListObj> events;
    double serverTime = 0;  ///< The game clock as the list opens, in seconds.
};

/// The list of the timed events, from which those that are open can be joined.
class EveryDayAcList : public PagePopup {
public:
    static constexpr EventType<Ref<model::EveryDayAcListObj>> SHOW_ACTIVITY{"showActivity"};

    EveryDayAcList() : PagePopup(700, 500) {}

    void initData(const EveryDayAcListArgs& args);

private:
    void initContent() override;

    EveryDayAcListArgs args_;
};

}  // namespace velmor::ui
