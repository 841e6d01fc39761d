/*
 * Runs a pair of tweens, there and back, on a display object. The public methods describe the two
 * legs and pass them to start, which stops this tool's earlier run and begins with goThere. From
 * then on the completion of one leg starts the next, until stop cancels the tween or finish calls
 * the callback after one round.
 */
#include "core/utils/AnimationUtil.h"

namespace velmor {

using platform::Callback;
using platform::DisplayObject;
using platform::Point;
using platform::Tween;

/// Held by the completion of the tween that is running.
struct AnimationUtil::Run : platform::Owner, std::enable_shared_from_this<Run> {
    Run(DisplayObject& target, double time) : target(target), time(time) {}

    void play(const Leg& leg, void (Run::*next)()) {
        // The completion holds a shared pointer to this run, since the tool itself has only a weak
        // one. The tween member is replaced at each leg, so stop cancels the current one.
        tween = Tween::to(target, time).onComplete(target.owned([run = shared_from_this(), next] { (*run.*next)(); }));
        leg(tween);
    }
    void goThere() { play(there, &Run::goBack); }
    void goBack() { play(back, endless ? &Run::goThere : &Run::finish); }
    void finish() { callback(); }
    void stop() { tween.cancel(); }

    DisplayObject& target;
    double time;
    Leg there;
    Leg back;
    Callback<> callback;
    bool endless = true;
    Tween tween;
};

// With an alpha of 0.3 the target goes from 0 to 1, then to 0.3, to 1, to 0.3 and so on.
void AnimationUtil::fadeInOut(DisplayObject& target, double time, double alpha) {
    target.setAlpha(0);
    start(
        target, time, [](Tween& leg) { leg.alpha(1); }, [alpha](Tween& leg) { leg.alpha(alpha); }, {});
}

void AnimationUtil::zoomInOut(DisplayObject& target, double time, double scale, Callback<> callback) {
    start(
        target, time, [scale](Tween& leg) { leg.scale(scale); }, [](Tween& leg) { leg.scale(1); }, callback);
}

void AnimationUtil::moveInOut(DisplayObject& target, double time, Point from, Point to, Callback<> callback) {
    start(
        target, time, [to](Tween& leg) { leg.position(to); }, [from](Tween& leg) { leg.position(from); }, callback);
}

void AnimationUtil::stop() {
    if (const auto run = run_.lock()) run->stop();
}

void AnimationUtil::start(DisplayObject& target, double time, Leg there, Leg back, Callback<> callback) {
    stop();
    const auto run = platform::make<Run>(target, time);
    run->there = std::move(there);
    run->back = std::move(back);
    // Read before the callback is moved from, which may leave it empty.
    run->endless = !callback;
    run->callback = std::move(callback);
    run->listen(target, platform::REMOVED_FROM_STAGE, &Run::stop);
    run->goThere();
    run_ = run;
}

}  // namespace velmor
