#include "engine/render/Screen.h"

namespace engine {
namespace {
// The game runs in landscape; its layouts are authored for 1920 x 1080.
int gWidth = 1920;
int gHeight = 1080;
}  // namespace

int Screen::width() { return gWidth; }
int Screen::height() { return gHeight; }

void Screen::SetSize(int width, int height) {
    gWidth = width < 1 ? 1 : width;
    gHeight = height < 1 ? 1 : height;
}

}  // namespace engine
