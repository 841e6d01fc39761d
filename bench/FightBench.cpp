// The busiest frame of a fight of 18 fighters in the real client, against replaying its draw calls straight through
// SDL.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>

#include "FinishFrame.h"
#include "drive/Player.h"
#include "platform/display/TexturePage.h"
#include "platform/render/Painter.h"

namespace {

using namespace platform;

// 5,400 steps, 90 seconds at 60 a second.
constexpr int kFramesSearched = 90 * 60;
constexpr const char* kWayIntoTheFight[] = {
    "account veteran",
    "tap login_btn",
    "tap Announcement/close_btn",
    "tap enterGame_btn",
    "await HallMediator",
    "server melee 130 60 24116 23114 23314 23514 23614 22618 22418 24216 23814",
    "enter PLAY_COMBAT_RECORD 1",
    "await fighter_18",
};

/// A replay that goes the same way every time, and is not drawn until it is asked to be.
class Fight {
public:
    // Plays the way into the fight step by step. Rendering is switched off again after each step,
    // but only while the session runs, since the window is reached through its client.
    explicit Fight(bool isHeadless) : session_({.client = {.window = {.headless = isHeadless}}}) {
        drive::Player player(session_);
        for (const char* step : kWayIntoTheFight) {
            player.play({.text = step});
            if (session_.isRunning()) window().setRendering(false);
        }
    }

    Loop& loop() { return session_.client().loop(); }
    Window& window() { return session_.client().window(); }

    // Paints the stage into a list of vertices without presenting anything, so it also works while
    // rendering is off.
    DrawList drawList() {
        DrawList list;
        Painter painter(list, {}, window().viewport());
        window().stage().paint(painter);
        return list;
    }

private:
    drive::Session session_;
};

// Plays the whole stretch headless and notes the vertex count before each step, so entry n belongs
// to the state after n steps. The second fight relies on this to stop at the right frame.
std::vector<std::size_t> verticesByFrame() {
    Fight fight(true);
    std::vector<std::size_t> sizes;
    for (int frame = 0; frame < kFramesSearched; ++frame) {
        sizes.push_back(fight.drawList().vertices.size());
        fight.loop().step();
    }
    return sizes;
}

/// A frame's draw calls, with their textures uploaded beforehand.
class Replay {
public:
    Replay(SDL_Renderer* renderer, DrawList list) : renderer_(renderer), list_(std::move(list)) {
        for (const DrawStep& step : list_.steps) {
            // A page shared by several steps is uploaded once. Steps without a page are left out
            // here, and `draw` then finds a null texture for them, which SDL takes as untextured.
            if (step.page && !textures_.contains(step.page.get())) textures_[step.page.get()] = upload(*step.page);
        }
        // Two triangles for each quad of four vertices: quad 1 gives 4, 5, 6 and 5, 7, 6.
        for (int quad = 0; quad < quads(); ++quad) {
            for (const int corner : {0, 1, 2, 1, 3, 2}) indices_.push_back(quad * 4 + corner);
        }
    }

    int quads() const { return static_cast<int>(list_.vertices.size() / 4); }

    void draw() {
        constexpr int kStride = sizeof(Vertex);
        SDL_RenderClear(renderer_);
        for (const DrawStep& step : list_.steps) {
            if (step.kind != DrawStep::Kind::Quads) continue;
            // The step's vertices are passed from its first one on, so the indices can start at 0
            // for every step. A step with `firstQuad` 10 starts at vertex 40 and still uses
            // indices 0, 1, 2 and so on, which is why one index list serves them all.
            const Vertex& first = list_.vertices[static_cast<std::size_t>(step.firstQuad) * 4];
            // Position, colour and texture coordinates lie together in one `Vertex`, so all three
            // share its size as their stride.
            SDL_RenderGeometryRaw(renderer_, textures_[step.page.get()], &first.x, kStride,
                                  reinterpret_cast<const SDL_Color*>(&first.colour), kStride, &first.u, kStride,
                                  step.quadCount * 4, indices_.data(), step.quadCount * 6, sizeof(int));
        }
        SDL_RenderPresent(renderer_);
    }

private:
    /// Freed with the renderer.
    SDL_Texture* upload(TexturePage& page) {
        SDL_Texture* texture =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, page.width(), page.height());
        // The last argument is the length of a row in bytes, at 4 bytes a pixel.
        SDL_UpdateTexture(texture, nullptr, page.pixels().data(), page.width() * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        return texture;
    }

    SDL_Renderer* renderer_;
    DrawList list_;
    std::map<const TexturePage*, SDL_Texture*> textures_;
    std::vector<int> indices_;
};

/// Until the GPU has really drawn it.
double secondsToDraw(SDL_Renderer* renderer, const std::function<void()>& draw) {
    const auto start = std::chrono::steady_clock::now();
    draw();
    finishFrame(renderer);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// The two take turns, so that whatever else the machine does weighs on both.
void busiestFightFrame(benchmark::State& state) {
    // SDL picks its drivers when it starts up, so the hints come before the first `Fight`. The
    // override priority makes them win over environment variables.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const auto sizes = verticesByFrame();
    // The first of the largest counts. Its distance from the beginning is the number of steps the
    // second fight has to take.
    const auto busiest = std::ranges::max_element(sizes);
    Fight fight(false);
    for (auto frame = sizes.begin(); frame != busiest; ++frame) fight.loop().step();
    // The two fights are separate runs, so an equal vertex count is the sign that the second has
    // arrived at the same frame.
    if (fight.drawList().vertices.size() != *busiest) return state.SkipWithError("the replay went another way");

    SDL_Renderer* renderer = SDL_GetRenderer(SDL_GL_GetCurrentWindow());
    Replay replay(renderer, fight.drawList());
    DisplayObject& root = *fight.window().stage().childAt(0);
    // The clock stands still, and the client would not draw the same picture twice.
    const auto runFrame = [&] {
        // The position alternates between 0 and 0.001, a change for the client to notice but far
        // too small to see.
        root.setX(root.x() == 0 ? 0.001 : 0);
        fight.loop().runFrame();
    };
    fight.window().setRendering(true);
    secondsToDraw(renderer, runFrame);  // uploads the textures

    double client = 0;
    double straight = 0;
    for ([[maybe_unused]] auto _ : state) {
        const double seconds = secondsToDraw(renderer, runFrame);
        // Only the client's frame is the reported time. The replay drawn in the same round goes
        // into the ratio alone.
        state.SetIterationTime(seconds);
        client += seconds;
        straight += secondsToDraw(renderer, [&] { replay.draw(); });
    }
    state.counters["quads"] = replay.quads();
    state.counters["draw calls"] = fight.window().drawCalls();
    // A ratio of the two sums: 1.2 means that the client took 20% longer than the bare draw calls.
    state.counters["times SDL"] = client / straight;
}

BENCHMARK(busiestFightFrame)->UseManualTime()->Iterations(300)->Unit(benchmark::kMicrosecond);

}  // namespace
