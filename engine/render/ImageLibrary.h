#pragma once
// The image library's functions, from a library opened when an image is first decoded or written: a
// start that only reads image sizes from headers never loads it, nor the format libraries it brings.
#include <SDL_image.h>

namespace engine {

struct ImageApi {
    bool ok = false;  // every function below was found
    decltype(&::IMG_Load_RW) LoadRW = nullptr;
    decltype(&::IMG_SavePNG) SavePNG = nullptr;
    decltype(&::IMG_SavePNG_RW) SavePNG_RW = nullptr;
};

// Loaded on the first call; check `ImageLibReady()` before decoding or writing.
const ImageApi& ImageLib();

// Whether the library opened; when not, "no image library" is SDL's error, so a caller's usual report
// of a failed decode or write carries the reason.
bool ImageLibReady();

}  // namespace engine
