// The anchor of the start-up benchmark: the least an SDL program does to reach a first frame headless
// (video up, one 1280x720 frame cleared into a surface), then it quits.
#include <SDL.h>

int main(int, char**) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGBA32);
    if (!frame) return 1;
    SDL_FillRect(frame, nullptr, SDL_MapRGBA(frame->format, 31, 33, 41, 255));
    SDL_FreeSurface(frame);
    SDL_Quit();
    return 0;
}
