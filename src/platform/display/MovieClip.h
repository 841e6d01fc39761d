#pragma once

#include <vector>

#include "platform/display/Image.h"

namespace platform {

/// Shows textures in turn, at the size of the first. It plays and loops from the start, and time passes for it only
/// while it is on the stage. A clip without frames still completes its loops, so nothing waits on it for ever.
class MovieClip : public Image {
public:
    static constexpr double kDefaultFps = 12;
    /// Raised at the end of every loop.
    static constexpr EventType<> COMPLETE{"complete"};
    /// Raised with the index of each frame that playing reaches, even one that is passed between two drawings.
    static constexpr EventType<int> FRAME{"frame"};

    explicit MovieClip(std::vector<TexturePtr> frames, double fps = kDefaultFps);

    int numFrames() const { return static_cast<int>(frames_.size()); }
    int currentFrame() const { return current_; }
    void setCurrentFrame(int frame);

    double fps() const { return fps_; }
    /// A rate of 0 or less means the default.
    void setFps(double fps);
    /// Without looping it pauses on its last frame.
    void setLoop(bool loop) { loop_ = loop; }

    bool isPlaying() const { return playing_; }
    void play() { playing_ = true; }
    void pause() { playing_ = false; }
    /// Pauses and goes back to the first frame.
    void stop();

protected:
    void onAddedToStage() override;
    void onRemovedFromStage() override;

private:
    void advance(double seconds);
    void show(int frame);

    std::vector<TexturePtr> frames_;
    double fps_ = kDefaultFps;
    double shownFor_ = 0;  ///< In frames.
    int current_ = 0;
    bool playing_ = true;
    bool loop_ = true;
    Subscription clock_;
};

}  // namespace platform
