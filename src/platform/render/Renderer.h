#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/render/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace platform {

/// Hands draw lists to the GPU, one call for each run of quads, and keeps the GPU's copies of the pages.
class Renderer {
public:
    /// Throws `std::runtime_error` when the window cannot be drawn to.
    explicit Renderer(SDL_Window* window);

    /// Draws the list over black. It shows once `present` is called.
    void draw(const DrawList& list);
    void present();
    /// The picture that `draw` has just made.
    Bitmap readBack();

    /// Gives the GPU its copy of the page now, rather than when it is first drawn.
    void upload(const std::shared_ptr<TexturePage>& page);
    /// Frees the GPU's copies of pages that nothing holds any more.
    void freeUnusedPages();
    /// After the device has lost its textures: each is uploaded again when it is next drawn.
    void forgetTextures();

    /// Calls made by the last `draw`.
    int drawCalls() const { return drawCalls_; }

private:
    struct Destroy {
        void operator()(SDL_Renderer* renderer) const;
        void operator()(SDL_Texture* texture) const;
    };
    using GpuTexture = std::unique_ptr<SDL_Texture, Destroy>;

    struct Upload {
        std::weak_ptr<TexturePage> page;
        GpuTexture texture;
        std::uint64_t revision = 0;
        bool smoothing = true;
    };

    void followOutputSize();
    SDL_Texture* textureOf(const std::shared_ptr<TexturePage>& shared);
    SDL_Texture* textureFor(const DrawStep& step);
    void drawQuads(const DrawList& list, const DrawStep& step);
    void pushLayer(const PixelRect& area);
    void popLayer(const PixelRect& area, bool asMask);

    std::unique_ptr<SDL_Renderer, Destroy> sdl_;
    std::unordered_map<const TexturePage*, Upload> uploads_;
    std::vector<GpuTexture> layers_;  ///< Targets of the window's size, kept for the masked groups of later frames.
    std::size_t depth_ = 0;
    std::vector<int> indices_;
    int width_ = 0;
    int height_ = 0;
    int drawCalls_ = 0;
};

}  // namespace platform
