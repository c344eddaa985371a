/*
 * Opens SDL2_image on the first call, binds its functions into one shared table, and reports
 * through SDL's error string when that failed.
 */
#include "engine/render/ImageLibrary.h"

#include "engine/core/SharedLibrary.h"

namespace engine {

const ImageApi& ImageLib() {
    static const ImageApi api = [] {
        static const SharedLibrary library("libSDL2_image-2.0.so.0");
        ImageApi a;
        if (!library.ok()) return a;
        // The chain stops at the first missing function, leaving ok false.
        a.ok = library.Bind(a.LoadRW, "IMG_Load_RW") && library.Bind(a.SavePNG, "IMG_SavePNG") &&
               library.Bind(a.SavePNG_RW, "IMG_SavePNG_RW");
        return a;
    }();
    return api;
}

bool ImageLibReady() {
    if (ImageLib().ok) return true;
    SDL_SetError("no image library");
    return false;
}

}  // namespace engine
