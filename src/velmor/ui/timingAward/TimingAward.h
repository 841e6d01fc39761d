#pragma once

#include "velmor/module/ConfigTable.h"
#include "velmor/ui/base/PagePopup.h"

namespace velmor::model {
class GiftObj;
class RoleObj;
class TimingAwardObj;
}  // namespace velmor::model

namespace velmor::ui {

struct TimingAwardArgs {
    Ref<model::RoleObj> role;
    model::Rows<model::TimingAwardObj> awards;
    model::Dict<model::GiftObj> gifts;
};

/// The gifts that can be claimed at certain hours of the day.
class TimingAward : public PagePopup {
public:
    /// It names no award: the server picks the open one.
    static constexpr EventType<> TIMING_AWARD{"timingAward"};

    TimingAward();

    void initData(const TimingAwardArgs& args);

private:
    void initContent() override;
    void addRow(const model::TimingAwardObj& award);

    TimingAwardArgs args_;
};

}  // namespace velmor::ui
