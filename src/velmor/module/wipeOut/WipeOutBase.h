#pragma once

#include "velmor/module/IModule.h"
#include "velmor/module/wipeOut/WipeOutObj.h"

namespace velmor::model {

class RoleObj;

/// The loop of a sweep: one request a run, with a pause after each reply. It is registered only while the sweep popup
/// is open, and whatever it has scheduled ends with it.
class WipeOutBase : public IModule {
public:
    static constexpr std::string_view NAME = "WipeOut";

    virtual void startWipeOut(int count) = 0;
    /// No further run begins. A reply that is on its way still counts.
    void stopWipeOut() { isStart_ = false; }

    const Ref<WipeOutObj>& wipeOutObj() const { return state_; }

protected:
    /// The second argument of every request.
    enum Type { kBarrier, kTower };

    explicit WipeOutBase(Type type) : type_(type) {}

    void reset(int id, Ref<RoleObj> role);
    /// Goes on from the state's `count` up to `maxCount`.
    void start(int maxCount);
    double stamina() const;

    /// The stamina that a run of that level takes.
    virtual int costOf(int id) const = 0;
    /// The level of the run that follows a successful one.
    virtual int idAfter(int id) const = 0;
    int id() const { return id_; }

private:
    void run();
    void finish(bool hasReward);
    void onPauseEnded();

    const Type type_;
    const Ref<WipeOutObj> state_ = make<WipeOutObj>();
    int id_ = 0;
    Ref<RoleObj> role_;
    bool isStart_ = false;
    bool isPending_ = false;
    /// The pause after a reply leads to a further run, unless the sweep is stopped before it ends.
    bool isNextRunDue_ = false;
    Subscription pause_;
};

}  // namespace velmor::model
