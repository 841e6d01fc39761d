#pragma once

#include <SDL.h>

namespace bench {

/// That of the one open window.
inline SDL_Renderer* currentRenderer() {
    return SDL_GetRenderer(SDL_GL_GetCurrentWindow());
}

/// Waits until the GPU has really drawn the frame.
inline void finishFrame() {
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(currentRenderer(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

}  // namespace bench
