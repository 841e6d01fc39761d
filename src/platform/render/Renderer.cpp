/*
 * Replays draw lists through SDL's renderer. `draw` clears the window and walks the steps: each
 * run of quads goes out as one geometry call that reads the list's vertices in place, while masks
 * draw into a stack of window-sized textures that are merged when the mask ends. Page textures are
 * made when first needed and refreshed when the page's revision moves on. A picture must be read
 * back after `draw` and before `present`, which leaves SDL's back buffer undefined.
 */
#include "platform/render/Renderer.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

#include "platform/display/TexturePage.h"

namespace platform {
namespace {

constexpr int kIndicesPerQuad = 6;

// Colour and alpha share the same factors, as premultiplied colours need.
SDL_BlendMode blending(SDL_BlendFactor source, SDL_BlendFactor target) {
    return SDL_ComposeCustomBlendMode(source, target, SDL_BLENDOPERATION_ADD, source, target, SDL_BLENDOPERATION_ADD);
}

/// The factors for premultiplied colours.
SDL_BlendMode blending(BlendMode mode) {
    // Modes without a case of their own blend as Normal.
    switch (mode) {
        case BlendMode::Add: return blending(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE);
        case BlendMode::Multiply: return blending(SDL_BLENDFACTOR_DST_COLOR, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
        case BlendMode::Screen: return blending(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR);
        default: return blending(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
    }
}

/// SDL's software renderer knows no custom blending; its plain one keeps the game playable, with darker edges.
void setBlending(SDL_Renderer* renderer, SDL_Texture* texture, SDL_BlendMode mode) {
    // SDL takes the mode from the texture for textured geometry, and from the renderer for plain
    // colour.
    const auto set = [&](SDL_BlendMode to) {
        return texture ? SDL_SetTextureBlendMode(texture, to) : SDL_SetRenderDrawBlendMode(renderer, to);
    };
    if (set(mode) != 0) set(SDL_BLENDMODE_BLEND);
}

SDL_Rect toSdl(const PixelRect& area) {
    return {area.x, area.y, area.width, area.height};
}

}  // namespace

// `sdl_` is declared before the textures and so destroyed after them. The order matters, because
// SDL frees a renderer's textures along with it.
void Renderer::Destroy::operator()(SDL_Renderer* renderer) const {
    SDL_DestroyRenderer(renderer);
}

void Renderer::Destroy::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

Renderer::Renderer(SDL_Window* window) {
    // The hints come before the renderer, which reads the batching one as it is created. Linear
    // filtering is also what a new `Upload` assumes with `smoothing = true`.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    sdl_.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE));
    if (!sdl_) throw std::runtime_error(std::string("cannot draw to the window: ") + SDL_GetError());
}

void Renderer::draw(const DrawList& list) {
    // Comes first, because layers made during this frame take the size found here.
    followOutputSize();
    drawCalls_ = 0;
    SDL_RenderSetClipRect(sdl_.get(), nullptr);
    SDL_SetRenderDrawColor(sdl_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(sdl_.get());
    for (const DrawStep& step : list.steps) {
        switch (step.kind) {
            case DrawStep::Kind::Quads: drawQuads(list, step); break;
            case DrawStep::Kind::BeginContent:
            case DrawStep::Kind::BeginMask: pushLayer(step.clip); break;
            case DrawStep::Kind::EndMask:
                // The mask is merged into the content layer beneath it, and only then does the
                // masked content go onto what lies below.
                popLayer(step.clip, true);
                popLayer(step.clip, false);
                break;
        }
    }
}

void Renderer::present() {
    SDL_RenderPresent(sdl_.get());
}

Bitmap Renderer::readBack() {
    Bitmap picture(width_, height_);
    const SDL_Rect area{0, 0, picture.width(), picture.height()};
    if (SDL_RenderReadPixels(sdl_.get(), &area, SDL_PIXELFORMAT_RGBA32, picture.data(), area.w * 4) != 0) {
        throw std::runtime_error(std::string("cannot read the window's picture: ") + SDL_GetError());
    }
    return picture;
}

void Renderer::freeUnusedPages() {
    // Entries hold their pages weakly, so a cached texture never keeps a page alive.
    std::erase_if(uploads_, [](const auto& entry) { return entry.second.page.expired(); });
}

void Renderer::forgetTextures() {
    uploads_.clear();
    layers_.clear();
}

void Renderer::followOutputSize() {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(sdl_.get(), &width, &height);
    // Layers of the old size no longer match the window; `pushLayer` makes new ones as needed.
    if (width != width_ || height != height_) layers_.clear();
    width_ = width;
    height_ = height;
}

void Renderer::upload(const std::shared_ptr<TexturePage>& page) {
    textureOf(page);
}

/// Null when the GPU refuses the page.
SDL_Texture* Renderer::textureOf(const std::shared_ptr<TexturePage>& shared) {
    TexturePage& page = *shared;
    Upload& upload = uploads_[&page];
    // True for an entry just made, and also when a new page has taken the address of one that
    // died, whose texture must not be reused.
    const bool isNew = upload.page.expired();
    if (isNew) {
        upload = {shared, GpuTexture(SDL_CreateTexture(sdl_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                                       page.width(), page.height()))};
        if (!upload.texture) SDL_LogError(SDL_LOG_CATEGORY_RENDER, "cannot upload a picture: %s", SDL_GetError());
    }
    // A refusal is remembered while the page lives, so it is neither retried nor logged again each
    // frame.
    if (!upload.texture) return nullptr;

    if (isNew || upload.revision != page.revision()) {
        // Sends the whole page, at four bytes a pixel. Its pixels may be released only afterwards.
        SDL_UpdateTexture(upload.texture.get(), nullptr, page.pixels().data(), page.width() * 4);
        upload.revision = page.revision();
        page.releasePixels();
    }
    return upload.texture.get();
}

SDL_Texture* Renderer::textureFor(const DrawStep& step) {
    SDL_Texture* texture = textureOf(step.page);
    if (!texture) return nullptr;
    Upload& upload = uploads_[step.page.get()];
    // The filter belongs to the texture, not to the draw call, so quads already queued must go out
    // under the old one. Comparing first avoids needless flushes.
    if (upload.smoothing != step.smoothing) {
        // SDL changes the filter at once rather than in its queue.
        SDL_RenderFlush(sdl_.get());
        SDL_SetTextureScaleMode(upload.texture.get(), step.smoothing ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        upload.smoothing = step.smoothing;
    }
    return texture;
}

void Renderer::drawQuads(const DrawList& list, const DrawStep& step) {
    SDL_Texture* texture = step.page ? textureFor(step) : nullptr;
    // Without this, a refused page would show as plain coloured quads.
    if (step.page && !texture) return;
    // The indices only ever grow and serve each run, since they count from the run's first vertex.
    // Quad 2 gets 8, 9, 10 and 9, 11, 10: two triangles that share the diagonal.
    for (int quad = static_cast<int>(indices_.size()) / kIndicesPerQuad; quad < step.quadCount; ++quad) {
        for (const int corner : {0, 1, 2, 1, 3, 2}) indices_.push_back(quad * 4 + corner);
    }
    const SDL_Rect clip = toSdl(step.clip);
    SDL_RenderSetClipRect(sdl_.get(), &clip);
    setBlending(sdl_.get(), texture, blending(step.blendMode));

    constexpr int kStride = sizeof(Vertex);
    // SDL steps through the interleaved vertices by stride. The colour is read as `SDL_Color`, so
    // it must stay four bytes in the order r, g, b, a.
    const Vertex& first = list.vertices[static_cast<std::size_t>(step.firstQuad) * 4];
    SDL_RenderGeometryRaw(sdl_.get(), texture, &first.x, kStride, reinterpret_cast<const SDL_Color*>(&first.colour),
                          kStride, &first.u, kStride, step.quadCount * 4, indices_.data(),
                          step.quadCount * kIndicesPerQuad, sizeof(int));
    ++drawCalls_;
}

void Renderer::pushLayer(const PixelRect& area) {
    // One layer per nesting depth is made on first use and then reused.
    if (depth_ == layers_.size()) {
        layers_.emplace_back(
            SDL_CreateTexture(sdl_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width_, height_));
    }
    SDL_SetRenderTarget(sdl_.get(), layers_[depth_++].get());
    const SDL_Rect cleared = toSdl(area);
    // Without blending, the transparent fill replaces what an earlier use left; blended, it would
    // change nothing. Clearing `area` is enough, as `popLayer` copies no more than that.
    SDL_SetRenderDrawBlendMode(sdl_.get(), SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(sdl_.get(), 0, 0, 0, SDL_ALPHA_TRANSPARENT);
    SDL_RenderFillRect(sdl_.get(), &cleared);
}

void Renderer::popLayer(const PixelRect& area, bool asMask) {
    SDL_Texture* layer = layers_[--depth_].get();
    SDL_SetRenderTarget(sdl_.get(), depth_ > 0 ? layers_[depth_ - 1].get() : nullptr);
    // The mask adds no colour of its own and scales what is beneath by its alpha: content of 200
    // under a mask of 128 becomes about 100.
    const SDL_BlendMode mode =
        asMask ? blending(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA) : blending(BlendMode::Normal);
    if (SDL_SetTextureBlendMode(layer, mode) != 0) {
        if (asMask) return;  // The software renderer shows the content unmasked.
        SDL_SetTextureBlendMode(layer, SDL_BLENDMODE_BLEND);
    }
    const SDL_Rect copied = toSdl(area);
    // A clip left by quads drawn earlier would cut the copy.
    SDL_RenderSetClipRect(sdl_.get(), nullptr);
    SDL_RenderCopy(sdl_.get(), layer, &copied, &copied);
    ++drawCalls_;
}

}  // namespace platform
