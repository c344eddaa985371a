/*
 * Binds the SDL_ttf functions by name into one table, built once per process, so a failed load is
 * never retried.
 */
#include "engine/render/FontLibrary.h"

#include "engine/core/SharedLibrary.h"

namespace engine {

const FontApi& FontLib() {
    static const FontApi api = [] {
        // Static, so the library object outlives this lambda as the bound pointers do.
        static const SharedLibrary library("libSDL2_ttf-2.0.so.0");
        FontApi a;
        if (!library.ok()) return a;
        // Binding stops at the first missing name, leaving later pointers null.
        a.ok = library.Bind(a.Init, "TTF_Init") && library.Bind(a.Quit, "TTF_Quit") &&
               library.Bind(a.OpenFontRW, "TTF_OpenFontRW") && library.Bind(a.CloseFont, "TTF_CloseFont") &&
               library.Bind(a.FontHeight, "TTF_FontHeight") &&
               library.Bind(a.FontLineSkip, "TTF_FontLineSkip") && library.Bind(a.SizeUTF8, "TTF_SizeUTF8") &&
               library.Bind(a.RenderUTF8_Blended, "TTF_RenderUTF8_Blended");
        return a;
    }();
    return api;
}

}  // namespace engine
