#pragma once

#include <functional>

#include "velmor/module/wipeOut/WipeOutBase.h"

namespace velmor::model {

class LevelObj;

/// Repeats one cleared level of the campaign. Every start numbers its runs from 1.
class WipeOutBarrier : public WipeOutBase {
public:
    using LevelLookup = std::function<Ref<LevelObj>(int id)>;

    WipeOutBarrier() : WipeOutBase(kBarrier) {}

    void reset(int id, Ref<RoleObj> role, LevelLookup getLevelObj);
    /// A count of 0 asks for as many runs as the stamina allows.
    void startWipeOut(int count) override;

private:
    int costOf(int id) const override;
    int idAfter(int id) const override { return id; }

    LevelLookup getLevelObj_;
};

}  // namespace velmor::model
