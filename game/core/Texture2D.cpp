/*
 * Keeps a picture as tightly packed RGBA bytes, width x height x 4 with no row padding, and
 * converts it from and to image files through SDL and its image library. LoadImage touches the
 * members only after decoding and conversion have both succeeded, and EncodeToPNG reads the same
 * buffer in place.
 */
#include "game/core/Texture2D.h"

#include <SDL.h>

#include <cstring>
#include <memory>

#include "engine/core/Log.h"
#include "engine/render/ImageLibrary.h"

namespace game {

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

}  // namespace

// The clamped members size the buffer, so a negative width gives an empty picture, while 2 x 3
// gives 24 zero bytes.
Texture2D::Texture2D(int width, int height)
    : width_(width > 0 ? width : 0),
      height_(height > 0 ? height : 0),
      pixels_(static_cast<std::size_t>(width_) * height_ * 4, 0) {}

bool Texture2D::LoadImage(const Bytes& bytes) {
    if (bytes.empty()) return false;
    SDL_RWops* rw =
        engine::ImageLibReady() ? SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())) : nullptr;
    // The stream only borrows the bytes, and the 1 makes LoadRW close it whether or not decoding
    // works.
    SurfacePtr decoded(rw ? engine::ImageLib().LoadRW(rw, 1) : nullptr, SDL_FreeSurface);
    if (!decoded) {
        engine::Log::Warning("core", std::string("Texture2D: picture not decoded: ") + SDL_GetError());
        return false;
    }
    // On a little-endian machine this packed format lies in memory as R, G, B, A.
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ABGR8888, 0), SDL_FreeSurface);
    if (!rgba) return false;
    width_ = rgba->w;
    height_ = rgba->h;
    pixels_.assign(static_cast<std::size_t>(width_) * height_ * 4, 0);
    // Rows are copied one by one because the surface's pitch may be larger than width x 4.
    for (int y = 0; y < height_; ++y)
        std::memcpy(
            &pixels_[static_cast<std::size_t>(y) * width_ * 4],
            static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
            static_cast<std::size_t>(width_) * 4);
    return true;
}

Texture2D::Bytes Texture2D::EncodeToPNG() const {
    if (width_ == 0 || height_ == 0 || !engine::ImageLibReady()) return {};
    // The surface points at pixels_ without owning it, so freeing the surface leaves the buffer
    // alone.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels_.data()), width_,
                                                          height_, 32, width_ * 4, SDL_PIXELFORMAT_ABGR8888),
                       SDL_FreeSurface);
    if (!surface) return {};
    Bytes out;
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return {};
    // A growing memory sink: SDL has no dynamic memory stream of its own.
    rw->hidden.unknown.data1 = &out;
    rw->write = [](SDL_RWops* ctx, const void* data, size_t size, size_t count) -> size_t {
        auto* sink = static_cast<Bytes*>(ctx->hidden.unknown.data1);
        const auto* p = static_cast<const std::uint8_t*>(data);
        sink->insert(sink->end(), p, p + size * count);
        return count;
    };
    // Reached through the final 1 of SavePNG_RW, which hands the stream over to be closed.
    rw->close = [](SDL_RWops* ctx) -> int {
        SDL_FreeRW(ctx);
        return 0;
    };
    rw->size = [](SDL_RWops*) -> Sint64 { return -1; };
    rw->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    if (engine::ImageLib().SavePNG_RW(surface.get(), rw, 1) != 0) return {};
    return out;
}

}  // namespace game
