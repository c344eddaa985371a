#pragma once
// The font library's functions, from a library opened when text is first measured or drawn: a start
// that shows no text never loads it, nor the font and shaping libraries it brings.
#include <SDL_ttf.h>

namespace engine {

struct FontApi {
    bool ok = false;  // every function below was found
    decltype(&::TTF_Init) Init = nullptr;
    decltype(&::TTF_Quit) Quit = nullptr;
    decltype(&::TTF_OpenFontRW) OpenFontRW = nullptr;
    decltype(&::TTF_CloseFont) CloseFont = nullptr;
    decltype(&::TTF_FontHeight) FontHeight = nullptr;
    decltype(&::TTF_FontLineSkip) FontLineSkip = nullptr;
    decltype(&::TTF_SizeUTF8) SizeUTF8 = nullptr;
    decltype(&::TTF_RenderUTF8_Blended) RenderUTF8_Blended = nullptr;
};

// Loaded on the first call. `Fonts::Get` checks `ok` before it starts the library; callers holding a
// face it gave may call through it unchecked.
const FontApi& FontLib();

}  // namespace engine
