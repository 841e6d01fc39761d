/*
 * Turns the loop's clock into frame steps. While the clip is on the stage, `advance` adds the
 * elapsed time, counted in frames, and takes one step per whole frame; `show` hands the texture to
 * the image.
 */
#include "platform/display/MovieClip.h"

#include <algorithm>

#include "platform/loop/Loop.h"

namespace platform {
namespace {

constexpr double kHighestFps = 1000;
// Sums of sixtieths of a second fall a hair short of a whole frame.
constexpr double kTolerance = 1e-6;

}  // namespace

MovieClip::MovieClip(std::vector<TexturePtr> frames, double fps) : frames_(std::move(frames)) {
    setFps(fps);
    show(0);
}

void MovieClip::setCurrentFrame(int frame) {
    shownFor_ = 0;
    show(frame);
}

void MovieClip::setFps(double fps) {
    fps_ = fps > 0 ? std::min(fps, kHighestFps) : kDefaultFps;
}

void MovieClip::stop() {
    pause();
    setCurrentFrame(0);
}

void MovieClip::onAddedToStage() {
    Image::onAddedToStage();
    clock_ = Loop::current().eachFrame(Loop::Phase::Animate, owned(&MovieClip::advance));
}

void MovieClip::onRemovedFromStage() {
    clock_.cancel();
    Image::onRemovedFromStage();
}

void MovieClip::advance(double seconds) {
    // At 12 frames a second, 0.25 seconds add 3, enough for three steps below.
    if (playing_) shownFor_ += seconds * fps_;
    // Any listener may stop, move or remove the clip.
    const auto isRunning = [this] { return playing_ && clock_.isActive() && !isDisposed(); };
    while (isRunning() && shownFor_ + kTolerance >= 1) {
        shownFor_ -= 1;
        if (current_ + 1 < numFrames()) {
            show(current_ + 1);
        } else {
            // The clip wraps or pauses before `COMPLETE` goes out, so a listener that plays it
            // again or moves it has the last word.
            loop_ ? show(0) : pause();
            dispatch(COMPLETE);
        }
        // A clip that has just paused on its last frame reaches no new one.
        if (isRunning()) dispatch(FRAME, current_);
    }
}

void MovieClip::show(int frame) {
    if (frames_.empty()) return;
    current_ = std::clamp(frame, 0, numFrames() - 1);
    setTexture(frames_[current_]);
}

}  // namespace platform
