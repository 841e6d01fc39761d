#pragma once

#include <map>
#include <vector>

#include "platform/render/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace bench {

/// A frame's draw calls, made straight to SDL with their textures uploaded beforehand. Every run is blended
/// normally. It must not outlive the window.
class Replay {
public:
    explicit Replay(platform::DrawList list);
    ~Replay();
    Replay(const Replay&) = delete;
    Replay& operator=(const Replay&) = delete;

    void draw();

private:
    void drawQuads(const platform::DrawStep& step);
    void drawInto(SDL_Texture* layer, const platform::PixelRect& area);
    void mergeLayers(const platform::PixelRect& area);
    SDL_Texture* makeLayer(bool isMask);
    SDL_Texture* upload(platform::TexturePage& page, bool smoothing);

    SDL_Renderer* renderer_;
    platform::DrawList list_;
    std::map<const platform::TexturePage*, SDL_Texture*> textures_;
    std::vector<int> indices_;
    SDL_Texture* content_ = makeLayer(false);  ///< Of a masked group; the scenes measured nest none.
    SDL_Texture* mask_ = makeLayer(true);
};

}  // namespace bench
