// A frame of 2,000 moving sprites of one atlas, against handing the same vertices straight to SDL.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "FinishFrame.h"
#include "platform/display/Image.h"
#include "platform/display/Window.h"
#include "platform/loop/Loop.h"
#include "platform/render/Painter.h"

namespace {

using namespace platform;

// With four vertices and six indices to a sprite, a frame holds 8,000 vertices and 12,000 indices.
constexpr int kSprites = 2000;
constexpr int kSide = 32;
constexpr int kRegions = 8;

Bitmap atlasPicture() {
    // 256 by 32 pixels in one translucent colour, so every sprite has to be blended.
    return {kSide * kRegions, kSide, Rgba::of(0x40A0FF, 0.8)};
}

void addSprites(Stage& stage) {
    const TexturePtr atlas = Texture::fromBitmap(atlasPicture());
    for (int i = 0; i < kSprites; ++i) {
        // The regions repeat after eight sprites: sprite 10 takes region 2, whose left edge is at
        // 64.
        const double left = i % kRegions * kSide;
        stage.addChild(make<Image>(atlas->subTexture({left, 0, kSide, kSide})));
    }
}

void moveSprites(Stage& stage, int frame) {
    int index = 0;
    for (const auto& sprite : stage.children()) {
        ++index;
        // The factors scatter the sprites, and each frame moves them on by one pixel until they
        // wrap. The first sprite stands at 38, 54 in frame 1. The same frame number gives the same
        // positions again.
        sprite->setPosition((index * 37 + frame) % 1100, (index * 53 + frame) % 600);
    }
}

/// Both sides draw with the renderer of the same kind of window.
struct Scene {
    // Called from the initialiser of `window`, because the driver has to be chosen before SDL's
    // video starts. The override priority wins over an environment variable.
    static WindowOptions offscreen() {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        return {};
    }
    Scene() { addSprites(window.stage()); }

    Loop loop;
    Window window{offscreen()};
    // Declared after `window`, whose creation makes the GL window current that is looked up here.
    SDL_Renderer* renderer = SDL_GetRenderer(SDL_GL_GetCurrentWindow());
};

void spritesThroughTheDisplayList(benchmark::State& state) {
    Scene scene;
    int frame = 0;
    for ([[maybe_unused]] auto _ : state) {
        // A new frame number each time, so that the sprites really move and the frame has to be
        // drawn again.
        moveSprites(scene.window.stage(), ++frame);
        scene.loop.step();
        finishFrame(scene.renderer);
    }
    // Read after the loop, so it is the count of the last frame.
    state.counters["draw calls"] = scene.window.drawCalls();
}

// Everything ahead of the loop is preparation and stays out of the measured time: the stage is
// painted once into a list, and its vertices and indices are put into SDL's form. The loop only
// submits them.
void spritesStraightToSdl(benchmark::State& state) {
    Scene scene;
    DrawList list;
    Painter painter(list, {}, scene.window.viewport());
    moveSprites(scene.window.stage(), 0);
    scene.window.stage().paint(painter);
    std::vector<SDL_Vertex> vertices;
    for (const auto& [x, y, colour, u, v] : list.vertices) {
        vertices.push_back({{x, y}, {colour.r, colour.g, colour.b, colour.a}, {u, v}});
    }
    std::vector<int> indices;
    for (int quad = 0; quad < kSprites; ++quad) {
        // Two triangles to a quad, in the order that Replay uses.
        for (const int corner : {0, 1, 2, 1, 3, 2}) indices.push_back(quad * 4 + corner);
    }
    const Bitmap picture = atlasPicture();
    SDL_Texture* texture = SDL_CreateTexture(scene.renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                             picture.width(), picture.height());  // freed with the renderer
    SDL_UpdateTexture(texture, nullptr, picture.data(), picture.width() * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);

    for ([[maybe_unused]] auto _ : state) {
        SDL_RenderClear(scene.renderer);
        SDL_RenderGeometry(scene.renderer, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                           static_cast<int>(indices.size()));
        SDL_RenderPresent(scene.renderer);
        finishFrame(scene.renderer);
    }
}

/// What a frame costs when nothing has changed and nothing is drawn.
void spritesStandingStill(benchmark::State& state) {
    Scene scene;
    moveSprites(scene.window.stage(), 0);
    // Takes in the move before the timing begins, so the loop finds nothing changed.
    scene.loop.step();
    for ([[maybe_unused]] auto _ : state) scene.loop.step();
}

// Real time, because waiting for the renderer to finish does not count as processor time of this
// thread.
BENCHMARK(spritesThroughTheDisplayList)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(spritesStraightToSdl)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(spritesStandingStill)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
