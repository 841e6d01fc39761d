// The least that shows a window of the client's size. It is a program of its own so that it loads nothing but SDL.

#include <SDL.h>

#include "../Child.h"
#include "../FinishFrame.h"

int main() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1136, 640, 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer) return 1;
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    bench::finishFrame();
    bench::Child::reportReady();
    SDL_Quit();
    return 0;
}
