#pragma once

#include <map>
#include <string>

#include "core/resource/LoadEvent.h"
#include "platform/event/EventDispatcher.h"
#include "platform/value/Ref.h"

namespace velmor {

class PictureLoader;

/// Reports on several loads as on one, by polling them. After `LOAD_COMPLETE` it is empty and can be used again.
class LoadList : public platform::EventDispatcher {
public:
    enum Mode {
        PROCESS,  ///< Reports a percentage that climbs smoothly, as a count out of 100.
        NORMAL,   ///< Reports the sums of the bytes.
    };
    using Members = std::map<std::string, platform::Ref<Loader>>;
    static constexpr double kDefaultInterval = 25;

    explicit LoadList(Mode mode = PROCESS, double interval = kDefaultInterval);

    /// Starts a picture load as a member, and the polling.
    platform::Ref<PictureLoader> load(const std::string& url, const std::string& name);
    /// Takes a running loader as a member, unless the name is taken.
    void add(const platform::Ref<Loader>& loader, const std::string& name);
    void start();

    platform::Ref<Loader> getObj(const std::string& name) const;
    int getLength() const { return static_cast<int>(members_.size()); }
    const Members& getList() const { return members_; }
    /// True while it polls, that is until the loads are complete.
    bool checkLoadComplete() const { return polling_.isActive(); }

private:
    void poll();
    void climbTo(int percent);
    void report(int percent, const LoadProgress& progress);
    void complete();

    Mode mode_;
    double interval_;
    Members members_;
    platform::Subscription polling_;
    int done_ = 0;
    int steps_ = 0;
    int shown_ = 0;
    int reported_ = 0;
};

}  // namespace velmor
