/*
 * Replays a recorded draw list by calling SDL directly. The constructor does the work that need
 * not be repeated: it uploads each page the steps name and builds the corner indices. `draw` then
 * walks the steps in order, and quads land on whichever render target is current. BeginContent
 * switches to the content layer, BeginMask to the mask layer, and EndMask joins the two and
 * returns to the window, so the steps of a masked group have to come in that order.
 */
#include "Replay.h"

#include "FinishFrame.h"
#include "platform/display/TexturePage.h"

namespace bench {
namespace {

using namespace platform;

// The defaults suit colours already multiplied by their alpha: the source is added whole, and the
// target keeps one minus the source's alpha. Alpha is combined with the same factors as colour.
SDL_BlendMode blending(SDL_BlendFactor source = SDL_BLENDFACTOR_ONE,
                       SDL_BlendFactor target = SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA) {
    return SDL_ComposeCustomBlendMode(source, target, SDL_BLENDOPERATION_ADD, source, target, SDL_BLENDOPERATION_ADD);
}

}  // namespace

Replay::Replay(DrawList list) : renderer_(currentRenderer()), list_(std::move(list)) {
    for (const DrawStep& step : list_.steps) {
        TexturePage* page = step.page.get();
        // Steps share one texture per page, so the first step that uses a page settles its
        // smoothing.
        if (page && !textures_.contains(page)) textures_[page] = upload(*page, step.smoothing);
    }
    for (int first = 0; first < std::ssize(list_.vertices); first += 4) {
        // Two triangles share the edge between corners 1 and 2. The second quad, at vertices 4 to
        // 7, gives 4, 5, 6, 5, 7, 6.
        for (const int corner : {0, 1, 2, 1, 3, 2}) indices_.push_back(first + corner);
    }
}

Replay::~Replay() {
    for (const auto& [page, texture] : textures_) SDL_DestroyTexture(texture);
    SDL_DestroyTexture(content_);
    SDL_DestroyTexture(mask_);
}

void Replay::draw() {
    SDL_RenderClear(renderer_);
    for (const DrawStep& step : list_.steps) {
        switch (step.kind) {
            case DrawStep::Kind::Quads: drawQuads(step); break;
            case DrawStep::Kind::BeginContent: drawInto(content_, step.clip); break;
            case DrawStep::Kind::BeginMask: drawInto(mask_, step.clip); break;
            case DrawStep::Kind::EndMask: mergeLayers(step.clip); break;
        }
    }
    SDL_RenderPresent(renderer_);
}

void Replay::drawQuads(const DrawStep& step) {
    constexpr int kStride = sizeof(Vertex);
    const SDL_Rect clip{step.clip.x, step.clip.y, step.clip.width, step.clip.height};
    SDL_RenderSetClipRect(renderer_, &clip);
    // Counts for quads without a page; textured ones take the blend mode of their texture. It has
    // to be set again here because `drawInto` leaves blending off.
    SDL_SetRenderDrawBlendMode(renderer_, blending());
    // The pointers start at the step's own first vertex, so the indices can count from zero for
    // every step. With `firstQuad` 10 and `quadCount` 3, vertices 40 to 51 are drawn with the
    // first 18 indices.
    const Vertex& first = list_.vertices[static_cast<std::size_t>(step.firstQuad) * 4];
    SDL_RenderGeometryRaw(renderer_, step.page ? textures_.at(step.page.get()) : nullptr, &first.x, kStride,
                          reinterpret_cast<const SDL_Color*>(&first.colour), kStride, &first.u, kStride,
                          step.quadCount * 4, indices_.data(), step.quadCount * 6, sizeof(int));
}

void Replay::drawInto(SDL_Texture* layer, const PixelRect& area) {
    const SDL_Rect cleared{area.x, area.y, area.width, area.height};
    SDL_SetRenderTarget(renderer_, layer);
    // Without blending, the transparent fill replaces what an earlier group left; blended, it
    // would change nothing.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, SDL_ALPHA_TRANSPARENT);
    SDL_RenderFillRect(renderer_, &cleared);
}

void Replay::mergeLayers(const PixelRect& area) {
    const SDL_Rect copied{area.x, area.y, area.width, area.height};
    SDL_SetRenderTarget(renderer_, content_);
    // The mask layer's blend mode multiplies the content by the mask's alpha: content of alpha 0.8
    // under a mask of 0.5 becomes 0.4, and outside the mask it vanishes. This has to happen before
    // the content goes to the window.
    SDL_RenderCopy(renderer_, mask_, &copied, &copied);
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderCopy(renderer_, content_, &copied, &copied);
}

SDL_Texture* Replay::makeLayer(bool isMask) {
    int width = 0;
    int height = 0;
    // As large as the output, so that a step's rectangle means the same pixels in a layer and in
    // the window.
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    SDL_Texture* layer = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
    SDL_SetTextureBlendMode(layer, isMask ? blending(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA) : blending());
    return layer;
}

SDL_Texture* Replay::upload(TexturePage& page, bool smoothing) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, page.width(), page.height());
    SDL_UpdateTexture(texture, nullptr, page.pixels().data(), page.width() * 4);
    SDL_SetTextureBlendMode(texture, blending());
    SDL_SetTextureScaleMode(texture, smoothing ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    return texture;
}

}  // namespace bench
