// The window backend's event pump: SDL events become Input events.
#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlBackend.h"

namespace engine {
namespace {

// Writes key only when it returns true. Callers pass an uninitialised Key, so they must test the
// result before reading it; keys not listed here never reach Input.
bool MapKey(SDL_Keycode code, Key& key) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            key = Key::Escape;
            return true;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            key = Key::Return;
            return true;
        case SDLK_BACKSPACE:
            key = Key::Backspace;
            return true;
        case SDLK_DELETE:
            key = Key::Delete;
            return true;
        case SDLK_TAB:
            key = Key::Tab;
            return true;
        case SDLK_SPACE:
            key = Key::Space;
            return true;
        case SDLK_LEFT:
            key = Key::Left;
            return true;
        case SDLK_RIGHT:
            key = Key::Right;
            return true;
        case SDLK_UP:
            key = Key::Up;
            return true;
        case SDLK_DOWN:
            key = Key::Down;
            return true;
        case SDLK_HOME:
            key = Key::Home;
            return true;
        case SDLK_END:
            key = Key::End;
            return true;
        case SDLK_LSHIFT:
            key = Key::LeftShift;
            return true;
        case SDLK_RSHIFT:
            key = Key::RightShift;
            return true;
        case SDLK_LCTRL:
            key = Key::LeftControl;
            return true;
        case SDLK_RCTRL:
            key = Key::RightControl;
            return true;
        case SDLK_a:
            key = Key::A;
            return true;
        case SDLK_c:
            key = Key::C;
            return true;
        case SDLK_v:
            key = Key::V;
            return true;
        case SDLK_x:
            key = Key::X;
            return true;
        case SDLK_z:
            key = Key::Z;
            return true;
        case SDLK_F1:
            key = Key::F1;
            return true;
        case SDLK_F2:
            key = Key::F2;
            return true;
        case SDLK_F3:
            key = Key::F3;
            return true;
        case SDLK_F4:
            key = Key::F4;
            return true;
        case SDLK_F5:
            key = Key::F5;
            return true;
        default:
            return false;
    }
}

// Where the logical picture sits inside the window: its offset and its scale. The defaults leave
// coordinates unchanged. The map is shared by the whole process because HandleEvent is static and
// has no backend to ask.
struct PointerMap {
    float scale = 1;
    float x = 0;
    float y = 0;
};
PointerMap pointerMap;

// Logical pixels from the top-left to screen pixels from the bottom-left.
Vec2 FromWindow(int x, int y) {
    // Takes off the offset before dividing by the scale. With scale 2 and x offset 100, window x
    // 300 becomes (300 - 100) / 2 = 100.
    const float lx = (static_cast<float>(x) - pointerMap.x) / pointerMap.scale;
    const float ly = (static_cast<float>(y) - pointerMap.y) / pointerMap.scale;
    // SDL counts y downwards and screen pixels count upwards, so y is flipped: on a screen 1080
    // high, ly 80 becomes 1000.
    return {lx, static_cast<float>(Screen::height()) - ly};
}

}  // namespace

// A zero or negative scale is replaced by 1, so FromWindow never divides by zero.
void SdlBackend::SetPointerMap(float scale, float x, float y) { pointerMap = {scale > 0 ? scale : 1, x, y}; }

bool SdlBackend::PollEvents() {
    // Without a window the SDL queue is left untouched.
    if (!window_) return false;
    bool quit = false;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // Quit is only noted here. The loop keeps draining, so events queued behind it still reach
        // Input in the same call; HandleEvent itself ignores SDL_QUIT.
        if (e.type == SDL_QUIT) quit = true;
        HandleEvent(e);
    }
    return quit;
}

void SdlBackend::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
        // Touches arrive as mouse events too (SDL synthesises them), so the mouse is the touch.
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT) Input::PointerDown(FromWindow(e.button.x, e.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT) Input::PointerUp(FromWindow(e.button.x, e.button.y));
            break;
        case SDL_MOUSEMOTION:
            // Sent whether or not a button is held, so Input also hears of plain hovering.
            Input::PointerMove(FromWindow(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEWHEEL:
            Input::Scroll({static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)});
            break;
        case SDL_TEXTINPUT:
            Input::TextInput(e.text.text);
            break;
        case SDL_KEYDOWN: {
            // MapKey stands first in the condition below because key has no value until it
            // succeeds. A held Left gives one KeyDown, a held Backspace one per repeat.
            Key key;
            // Held keys repeat only where repeating helps (deleting text).
            if (MapKey(e.key.keysym.sym, key) && (!e.key.repeat || key == Key::Backspace))
                Input::KeyDown(key);
            break;
        }
        case SDL_KEYUP: {
            Key key;
            // No repeat test is needed for releases: a held Backspace gives many KeyDowns but one
            // KeyUp.
            if (MapKey(e.key.keysym.sym, key)) Input::KeyUp(key);
            break;
        }
        default:
            break;
    }
}

}  // namespace engine
