#pragma once
// The logical screen: the size, in pixels, that the game lays itself out for. The window backend scales
// this picture to fit its window; the headless backend renders it 1:1. Screen coordinates have their
// origin at the bottom-left corner with y up, as touch and canvas code expect.
namespace engine {

class Screen {
public:
    static int width();
    static int height();
    static void SetSize(int width, int height);  // the app and tests; clamped to at least 1x1
    static float aspect() { return static_cast<float>(width()) / static_cast<float>(height()); }
};

}  // namespace engine
