/*
 * Times whole client frames against replaying their draw calls straight through SDL, for moving
 * sprites, the hall and the busiest fight frame, and the processor time of an untouched hall
 * against one drawn every frame. For a replay, the draw list is captured once from the prepared
 * scene, then both sides take turns, each until the GPU is done. The fight is played twice, first
 * to find the frame with the most vertices and then to stop on it. `idleHall` leaves its frame
 * count in a shared variable, so `idleHallDetail` has to be called after it.
 */
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "Benchmarks.h"
#include "FinishFrame.h"
#include "Replay.h"
#include "Veteran.h"
#include "platform/display/Image.h"
#include "platform/render/Painter.h"

namespace bench {
namespace {

using namespace platform;

constexpr int kFrameRounds = 301;
constexpr int kSprites = 2000;
constexpr int kSpriteSide = 32;
constexpr int kAtlasRegions = 8;
constexpr int kIdleRounds = 5;
constexpr int kIdleSeconds = 2;

DrawList drawListOf(Window& window) {
    DrawList list;
    Painter painter(list, {}, window.viewport());
    window.stage().paint(painter);
    return list;
}

/// The next frame is drawn even if it looks like the last.
void forceDrawing(Window& window) {
    window.setRendering(true);
}

// The wait for the GPU is inside the timed work, since draw calls may return before anything has
// been drawn.
double timeUntilDrawn(const std::function<void()>& draw) {
    return elapsedTime([&] {
        draw();
        finishFrame();
    });
}

// The replay keeps the draw list of the moment it is made, so the scene must be ready before this
// is called. Later client frames may move things, but the replay repeats that first picture.
Pair frameAgainstReplay(Window& window, const std::function<void()>& runFrame) {
    Replay replay(drawListOf(window));
    const Trial client = [&] {
        forceDrawing(window);
        return timeUntilDrawn(runFrame);
    };
    return sideBySide(kFrameRounds, client, [&] { return timeUntilDrawn([&] { replay.draw(); }); });
}

void addSprites(Stage& stage) {
    // One bitmap of 256 by 32, cut into eight squares. Sprite 10 takes the one at 10 % 8 * 32 =
    // 64. Sharing one texture is what lets `spriteFrame` insist on a single draw call.
    const TexturePtr atlas = Texture::fromBitmap({kSpriteSide * kAtlasRegions, kSpriteSide, Rgba::of(0x40A0FF, 0.8)});
    for (int i = 0; i < kSprites; ++i) {
        const double left = i % kAtlasRegions * kSpriteSide;
        stage.addChild(make<Image>(atlas->subTexture({left, 0, kSpriteSide, kSpriteSide})));
    }
}

void moveSprites(Stage& stage, int frame) {
    int index = 0;
    for (const auto& sprite : stage.children()) {
        ++index;
        // Each sprite moves one pixel right and down per frame and wraps round. At frame 0 the
        // 30th is at 1110 % 1100 = 10 and 1590 % 600 = 390.
        sprite->setPosition((index * 37 + frame) % 1100, (index * 53 + frame) % 600);
    }
}

std::vector<std::size_t> verticesByFightFrame() {
    Veteran veteran(true);
    veteran.enterFight();
    std::vector<std::size_t> sizes;
    for (int frame = 0; frame < Veteran::kFightFrames; ++frame) {
        // Counted before the step, so entry n is the state after n steps, as `fightFrame` assumes.
        sizes.push_back(drawListOf(veteran.window()).vertices.size());
        veteran.loop().step();
    }
    return sizes;
}

/// Of the untouched hall, in the last round measured.
double idleFramesDrawnPerSecond = 0;

/// The frames are really spaced out, because waking up with cold caches is much of what an idle one costs.
double processorTimeOfHallSecond(Veteran& veteran, bool drawsEveryFrame) {
    veteran.session().frame();  // the server's turn, which is not the client's cost
    const int drawnBefore = veteran.window().framesDrawn();
    const auto runFrames = [&] {
        for (int frame = 0; frame < kIdleSeconds * 60; ++frame) {
            if (drawsEveryFrame) forceDrawing(veteran.window());
            veteran.loop().step();
            // Sleeping takes no processor time, so the pauses do not count towards the cost.
            std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(Loop::kFrameMilliseconds));
        }
        finishFrame();
    };
    const double perSecond = processorTime(runFrames) / kIdleSeconds;
    // The round that draws every frame shares this function and must not overwrite the count of
    // the untouched one.
    if (!drawsEveryFrame) idleFramesDrawnPerSecond = (veteran.window().framesDrawn() - drawnBefore) / kIdleSeconds;
    return perSecond;
}

}  // namespace

Pair spriteFrame() {
    Loop loop;
    Window window({});
    int frame = 0;
    addSprites(window.stage());
    moveSprites(window.stage(), frame);
    const Pair times = frameAgainstReplay(window, [&] {
        // Moving the sprites is part of the client's time, and the new frame number makes each
        // picture differ from the last.
        moveSprites(window.stage(), ++frame);
        loop.step();
    });
    if (window.drawCalls() != 1) throw std::runtime_error("the sprites of one atlas took several draw calls");
    return times;
}

Pair hallFrame() {
    Veteran veteran;
    return frameAgainstReplay(veteran.window(), [&] { veteran.loop().step(); });
}

Pair fightFrame() {
    const auto sizes = verticesByFightFrame();
    const auto busiest = std::ranges::max_element(sizes);
    Veteran veteran;
    veteran.enterFight();
    // The frames on the way need no drawing; `frameAgainstReplay` switches rendering on again
    // before each timed frame.
    veteran.window().setRendering(false);
    for (auto frame = sizes.begin(); frame != busiest; ++frame) veteran.loop().step();
    if (drawListOf(veteran.window()).vertices.size() != *busiest)
        throw std::runtime_error("the fight went another way");
    // The clock stands still, so that every phase runs again on the same frame.
    return frameAgainstReplay(veteran.window(), [&] { veteran.loop().runFrame(); });
}

std::string idleHallDetail(const Pair& times) {
    return fmt::format("untouched: {:.1f} ms of processor and {:.0f} frames drawn a second", times.subject,
                       idleFramesDrawnPerSecond);
}

// Both trials share one veteran, so they alternate between drawing on demand and drawing every
// frame in the same hall.
Pair idleHall() {
    Veteran veteran;
    return sideBySide(
        kIdleRounds, [&] { return processorTimeOfHallSecond(veteran, false); },
        [&] { return processorTimeOfHallSecond(veteran, true); });
}

}  // namespace bench
